cmake_minimum_required(VERSION 3.25)
# voltdrop-table as a user runs it. Arguments: COMMAND, SAMPLE (samples/installation.csv),
# EXPECTED (its text output), WORK (a scratch folder).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run name expected_status)
  execute_process(COMMAND ${COMMAND} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err WORKING_DIRECTORY ${WORK})
  if(NOT status STREQUAL expected_status)
    message(FATAL_ERROR "${name}: exit status ${status}, expected ${expected_status}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# The condition is if()'s, given as one text.
macro(expect name condition)
  cmake_language(EVAL CODE "if(NOT (${condition}))\n message(FATAL_ERROR [==[${name}]==])\nendif()")
endmacro()

# The sample: one feeder too thin for what it feeds, so some rows exceed: status 1.
run(text 1 ${SAMPLE})
file(READ ${EXPECTED} expected_text)
if(NOT out STREQUAL expected_text)
  message(FATAL_ERROR "text output differs from ${EXPECTED}:\n${out}")
endif()
expect("text: nothing on standard error" "err STREQUAL \"\"")

# -o writes the file whole, and nothing to standard output; standard output gets the same. CMake
# drops carriage returns from the texts it reads, so the line ends are counted in the bytes.
run(output 1 --format csv -o ${WORK}/out.csv ${SAMPLE})
expect("-o: nothing on standard output" "out STREQUAL \"\"")
file(READ ${WORK}/out.csv mark HEX LIMIT 3)
expect("csv: the byte order mark" "mark STREQUAL efbbbf")
file(READ ${WORK}/out.csv csv)
string(FIND "${csv}" "Участок;Питается от;" header_at)
expect("csv: the header after the byte order mark" "header_at EQUAL 3")
file(READ ${WORK}/out.csv bytes HEX)
string(REGEX REPLACE "(..)" "\\1 " bytes "${bytes}")
string(REGEX MATCHALL "0d 0a" crlf "${bytes}")
list(LENGTH crlf lines)
expect("csv: 16 lines ending in CR LF, got ${lines}" "lines EQUAL 16")
string(FIND "${csv}" "ЩР-2;Ввод от ТП;~;3ф;30;380;70;6;медь;0,9;;;кабель четырехжильный в воздухе;;;;19;30;83,66;17,57;4,62;5,37;превышает;38,64;100;превышает;35;нагрев;Ввод от ТП → ЩР-2\n" feeder_at)
expect("csv: the feeder's row with its results" "feeder_at GREATER 0")
run(csv 1 --format csv ${SAMPLE})
expect("csv: standard output as the -o file" "out STREQUAL csv")

run(json 1 --format=json --precision 3 ${SAMPLE})
string(JSON rows LENGTH "${out}")
expect("json: 15 rows, got ${rows}" "rows EQUAL 15")
string(JSON verdict GET "${out}" 5 verdict)
string(JSON sum GET "${out}" 5 drop_from_source_pct)
string(JSON section GET "${out}" 5 smallest_section_mm2)
string(JSON fraction GET "${out}" 5 values drop_fraction)
expect("json: the feeder's verdict ${verdict}" "verdict STREQUAL \"превышает\"")
expect("json: the sum at 3 decimals ${sum}" "sum STREQUAL \"5,366\"")
expect("json: the smallest section ${section}" "section STREQUAL \"35\"")
expect("json: the stored fraction ${fraction}" "fraction MATCHES \"^0\\\\.0462\"")

# Heating on one fixture in the three formats: a final circuit too hot for its wires, decided by
# heating; a chosen device, a warm medium and a correction factor; a cold ground; a row with no
# laying, checked only under --laying; a figure of copper table 1.3.6 by analogy, said below.
set(heat_columns "name;fed_from;kind;connection;power_kw;voltage_v;length_m;section_mm2;material;cos_phi;laying;ambient_c;derating;device_a\n")
file(WRITE ${WORK}/heat.csv "${heat_columns}Щ;;~;3ф;20;380;10;16;медь;1;кабель четырехжильный в земле;;;\nПлита;Щ;~;1ф;5,2;220;10;1,5;медь;1;2 провода в трубе;;;\nНасос;Щ;~;1ф;3;220;10;2,5;медь;1;открыто;40;0.8;16\nБак;Щ;~;3ф;10;380;10;2,5;алюминий;0,9;кабель трёхжильный в земле;-5;;\nСвет;Щ;~;1ф;0,5;220;20;1,5;медь;1;;;;\n")
run(heat_text 1 heat.csv)
# The columns' widths aside: the blanks between them as one.
string(REGEX REPLACE " +" " " compact "${out}")
foreach(line
    "\n Плита 5,2 23,04 5,53 2,51 2,67 1,5 19 25 превышает 2,5 нагрев превышает; нагрев: ток 23,04 А больше допустимого 19 А\n"
    "\n Насос 3 13,52 1,95 0,88 1,04 2,5 18,96 16 в пределах 2,5 нагрев в пределах\n"
    "\n Свет 0,5 2,26 1,09 0,49 0,65 1,5 не проверен 1,5 потеря (нагрев не проверен) в пределах\n"
    "\n5 участков: 4 в пределах, 1 превышает; нагрев не проверен: 1\nДопустимый ток четырехжильного медного кабеля (табл. 1.3.6, трехжильный × 0,92 по аналогии)\n")
  string(FIND "${compact}" "${line}" at)
  expect("heat text: ${line} in\n${out}" "at GREATER 0")
endforeach()
run(heat_csv 1 --format csv heat.csv)
foreach(row
    "\nЩ;;~;3ф;20;380;10;16;медь;1;;;кабель четырехжильный в земле;;;;18,7;20;52,55;0,59;0,16;0,16;в пределах;105,8;63;в пределах;10;нагрев;Щ\n"
    "\nНасос;Щ;~;1ф;3;220;10;2,5;медь;1;;;открыто;40;0,8;16;;3;13,52;1,95;0,88;1,04;в пределах;18,96;16;в пределах;2,5;нагрев;Щ → Насос\n"
    "\nБак;Щ;~;3ф;10;380;10;2,5;алюминий;0,9;;;кабель трёхжильный в земле;-5;;;;10;29;3,13;0,82;0,98;в пределах;34,22;32;в пределах;2,5;нагрев;Щ → Бак\n")
  string(FIND "${out}" "${row}" at)
  expect("heat csv: ${row} in\n${out}" "at GREATER 0")
endforeach()
run(heat_json 1 --format json heat.csv)
string(JSON heating GET "${out}" 1 heating)
string(JSON reason GET "${out}" 1 heating_reason)
string(JSON decided GET "${out}" 1 decided_by)
string(JSON permissible GET "${out}" 2 values permissible_a)
string(JSON device GET "${out}" 2 values device_rating_a)
string(JSON unchecked TYPE "${out}" 4 values permissible_a)
string(JSON note GET "${out}" 0 permissible_note)
expect("heat json: a four-core copper figure by analogy ${note}" "note STREQUAL \"табл. 1.3.6, трехжильный × 0,92 по аналогии\"")
expect("heat json: Плита's heating ${heating}" "heating STREQUAL \"превышает\"")
expect("heat json: Плита's reason ${reason}" "reason STREQUAL \"ток 23,04 А больше допустимого 19 А\"")
expect("heat json: decided by ${decided}" "decided STREQUAL \"нагрев\"")
expect("heat json: 30 A × 0,79 × 0,8 as a number ${permissible}" "permissible MATCHES \"^18\\\\.96\"")
expect("heat json: the chosen device ${device}" "device EQUAL 16")
expect("heat json: no figure unchecked ${unchecked}" "unchecked STREQUAL \"NULL\"")
# The defaults for the rows that give none: Свет is checked, and a colder medium lets Плита's
# 1,5 mm² carry its current.
run(heat_defaults 0 --laying "3 in pipe" --ambient=-5 heat.csv)
string(REGEX REPLACE " +" " " compact "${out}")
string(FIND "${compact}" "\n Плита 5,2 23,04 5,53 2,51 2,67 1,5 25,08 25 в пределах" cold)
string(FIND "${compact}" "\n Свет 0,5 2,26 1,09 0,49 0,65 1,5 22,44 6 в пределах" defaulted)
expect("heat defaults:\n${out}" "cold GREATER 0 AND defaulted GREATER 0")
run(heat_bad_laying 2 --laying "in the wall" heat.csv)
expect("heat: a bad --laying written nowhere" "out STREQUAL \"\" AND err MATCHES \"^voltdrop-table: --laying: Укажите прокладку: «open», «2 in pipe», [^\n]*, «4-core cable in ground» или её русское название\n\"")
# A heating text that cannot be used is the row's fault under its column, as a bad power is; so
# is a current no device of the series can carry.
file(WRITE ${WORK}/heat_faults.csv "${heat_columns}A;;~;1ф;1;220;10;1,5;медь;1;в земле;;;\nB;;~;1ф;1;220;10;1,5;медь;1;открыто;-6;;\nC;;~;1ф;1;220;10;1,5;медь;1;открыто;;1,5;\nD;;~;1ф;1;220;10;1,5;медь;1;открыто;;;0\nE;;~;3ф;1200;380;10;240;медь;1;открыто;;;\n")
run(heat_faults 2 heat_faults.csv)
foreach(fault
    "heat_faults.csv:2: Прокладка: Укажите прокладку из списка"
    "heat_faults.csv:3: Температура среды (°C): Температура среды должна быть целым числом от -5 до 50 °C\n"
    "heat_faults.csv:4: Поправочный коэффициент: Поправочный коэффициент должен быть числом больше 0 и не больше 1\n"
    "heat_faults.csv:5: Аппарат защиты (А): Аппарат защиты должен быть числом больше 0"
    "heat_faults.csv:6: Аппарат защиты (А): Ток больше 1600 А, наибольшего аппарата ряда: укажите аппарат защиты\n")
  string(FIND "${err}" "${fault}" listed)
  expect("heat faults: ${fault} listed in\n${err}" "listed GREATER -1")
endforeach()

# Faulty rows: every row is still written, each fault listed on standard error.
file(WRITE ${WORK}/faulty.csv "name;fed_from;kind;connection;power_kw;voltage_v;length_m;section_mm2;material;cos_phi\nA;;~;1ф;1;220;100;1,5;Cu;1\nB;A;~;1ф;05;220;10;1,5;Cu;1\nC;B;~;1ф;1;220;10;1,5;Cu;1\n")
run(faulty 2 faulty.csv)
expect("faulty: every row written" "out MATCHES \"3 участка: 1 в пределах, 0 превышают, 2 с ошибками\"")
string(FIND "${err}" "faulty.csv:3: Мощность нагрузки (кВт): Возможно, не хватает запятой в поле ввода мощности нагрузки. Исправить?\nfaulty.csv:4: Питается от: Питается через участок с ошибкой «B»\n" listed)
expect("faulty: the faults on standard error:\n${err}" "listed EQUAL 0")

# Names as a careless or hostile user types them. The text lists each row under its feeder; no
# control character reaches the terminal, and a line break in a name cannot plant a fault line;
# names that only look different are both the rows' fault, and a feeder so written is answered.
string(ASCII 27 esc)
string(ASCII 7 bel)
set(columns "name;fed_from;kind;connection;power_kw;voltage_v;length_m;section_mm2;material;cos_phi\n")
set(row ";=;;1;24;1;4;Cu;\n")
file(WRITE ${WORK}/names.csv "${columns}A;${row}B;${row}A1;A${row}\"${esc}[31mred${esc}]0;title${bel}\";${row}\"Щит\nfaked.csv:1: Участок: planted\";${row}ЩР-А;${row}ЩР-A;${row}C;щр-а${row}")
run(names 2 names.csv)
string(REGEX MATCH "\nA  [^\n]*\n  A1  [^\n]*\nB  " ordered "${out}")
expect("names: A1 under A, before B" "NOT ordered STREQUAL \"\"")
string(FIND "${out}${err}" "${esc}" raw_escape)
expect("names: no raw ESC in the output" "raw_escape EQUAL -1")
string(FIND "${out}" "\\e[31mred\\e]0;title\\x07" shown)
expect("names: the control characters shown escaped" "shown GREATER 0")
string(FIND "${out}" "Щит\\nfaked.csv:1: Участок: planted" shown)
expect("names: the line break shown escaped" "shown GREATER 0")
string(REGEX MATCH "(^|\n)faked" planted "${err}")
expect("names: no planted fault line" "planted STREQUAL \"\"")
foreach(fault
    "names.csv:6: Участок: В имени участка есть перевод строки\n"
    "names.csv:8: Участок: Имя «ЩР-А» похоже на «ЩР-A» (строка 9): различаются только регистр букв, пробелы или латинские буквы вместо русских\n"
    "names.csv:9: Участок: Имя «ЩР-A» похоже на «ЩР-А» (строка 8): "
    "names.csv:10: Питается от: Нет участка «щр-а»; есть «ЩР-А»\n")
  string(FIND "${err}" "${fault}" listed)
  expect("names: ${fault} listed in" "listed GREATER -1")
endforeach()

# A chain twelve deep and a loop of eight: the indent stops at ten levels and gives the depth
# beyond, the path and the loop are named by their ends and length.
set(light ";=;;0,1;24;1;4;Cu;\n")
set(chain "${columns}C0;${light}")
set(loop "${columns}L0;L7${light}")
foreach(i RANGE 1 11)
  math(EXPR above "${i} - 1")
  string(APPEND chain "C${i};C${above}${light}")
  if(i LESS 8)
    string(APPEND loop "L${i};L${above}${light}")
  endif()
endforeach()
file(WRITE ${WORK}/chain.csv "${chain}")
run(chain 0 chain.csv)
string(FIND "${out}" "\n                  C9  " indented)
expect("chain: nine levels indented" "indented GREATER 0")
string(FIND "${out}" "\n                    [11] C11  " deepest)
expect("chain: the depth beyond ten levels" "deepest GREATER 0")
run(chain_csv 0 --format csv chain.csv)
string(FIND "${out}" ";C0 → C1 → C2 → … 6 участков … → C9 → C10 → C11\n" path)
expect("chain: the path by its ends" "path GREATER 0")
file(WRITE ${WORK}/loop.csv "${loop}")
run(loop 2 loop.csv)
string(FIND "${err}" "loop.csv:3: Питается от: Питание по кругу из 8 участков: L1 → L2 → L3 → … → L1\n" named)
expect("loop: named by its first rows and length" "named GREATER -1")

# A file that is no table, and wrong usage: status 2 and nothing written.
file(WRITE ${WORK}/columns.csv "name;kind\nA;~\n")
run(missing_column 2 columns.csv -o ${WORK}/none.csv)
expect("missing column: the message" "err STREQUAL \"columns.csv:1: Нет столбца «Мощность нагрузки (кВт)»\n\"")
expect("missing column: no file written" "NOT EXISTS ${WORK}/none.csv")
run(usage 2 --precision 10 ${SAMPLE})
expect("usage: nothing on standard output" "out STREQUAL \"\"")
# Each usage error: one line in Russian naming what is wrong, then the usage line, nothing read
# (x.csv does not exist, so a read would say so instead) and nothing written.
foreach(case
    "--bogus x.csv|Неизвестный параметр --bogus"
    "--bogus=1 x.csv|Неизвестный параметр --bogus"
    "x.csv --limit|Не указано значение параметра --limit"
    "--format xml x.csv|Неизвестный формат xml (нужен text, csv или json)"
    "a.csv b.csv|Указано больше одного файла таблицы"
    "--limit 5|Не указан файл таблицы (чтобы читать стандартный ввод, укажите -)"
    "--limit 100 x.csv|--limit: Допустимая потеря должна быть числом больше 0 и меньше 100"
    "--precision 10 x.csv|--precision: Число знаков после запятой должно быть цифрой от 0 до 9"
    "--ambient 51 x.csv|--ambient: Температура среды должна быть целым числом от -5 до 50 °C"
    "--${esc}x x.csv|Неизвестный параметр --\\ex")
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} arguments)
  math(EXPR bar "${bar} + 1")
  string(SUBSTRING "${case}" ${bar} -1 message)
  separate_arguments(arguments UNIX_COMMAND "${arguments}")
  run("usage ${arguments}" 2 ${arguments})
  set(wanted "voltdrop-table: ${message}\nИспользование: voltdrop-table [--limit ПРОЦЕНТ] [--precision ЗНАКИ]\n")
  string(FIND "${err}" "${wanted}" at)
  # Not expect(): the texts hold backslashes, which its evaluation would read as escapes.
  if(NOT (at EQUAL 0 AND out STREQUAL ""))
    message(FATAL_ERROR "usage ${arguments}: wanted\n${wanted}got\n${err}")
  endif()
endforeach()

# The help, on standard output, starts with the usage line and names every option and the exit
# statuses; the version is one line.
run(help 0 --help)
string(FIND "${out}" "Использование: voltdrop-table [--limit ПРОЦЕНТ] [--precision ЗНАКИ]\n" at)
expect("help: the usage line first:\n${out}" "at EQUAL 0 AND err STREQUAL \"\"")
foreach(word "\n  --limit ПРОЦЕНТ " "\n  --precision ЗНАКИ " "\n  --laying ПРОКЛАДКА " "\n  --ambient ГРАДУСЫ "
    "\n  --format ФОРМАТ " "\n  -o ВЫВОД " "\n  --help, --version " "(по умолчанию 5)" "(по умолчанию 2)"
    "\nКод завершения: 0 — " "; 1 — " "; 2 — ")
  string(FIND "${out}" "${word}" at)
  expect("help: ${word} in\n${out}" "at GREATER 0")
endforeach()
set(help "${out}")
run(help_short 0 -h)
expect("-h: the same help" "out STREQUAL help")
run(version 0 --version)
expect("version: ${out}" "out MATCHES \"^voltdrop-table [0-9.]+\n$\"")
run(stdin 2 - INPUT_FILE ${WORK}/columns.csv)

# What the command writes it reads back, whatever the depth: a chain whose last rows' paths are
# longer than any input field may be, and names as long as they may be.
set(header "Участок;Питается от;Род тока;Подключение нагрузки;Мощность нагрузки (кВт);Напряжение сети (В);Длина участка сети (м);Сечение провода (мм. кв.);Материал провода;Cos ф\n")
string(REPEAT "Щ" 2100 long_name)
set(chain "${header}${long_name}1;;~;3ф;1;380;1;240;медь;1\n${long_name}2;${long_name}1;~;3ф;1;380;1;240;медь;1\nЩит 1;${long_name}2;~;3ф;1;380;1;240;медь;1\n")
foreach(i RANGE 2 600)
  math(EXPR above "${i} - 1")
  string(APPEND chain "Щит ${i};Щит ${above};~;3ф;0,001;380;0,01;240;медь;1\n")
endforeach()
file(WRITE ${WORK}/chain.csv "${chain}")
run(chain_written 0 --format csv -o ${WORK}/chain_out.csv chain.csv)
run(chain_read_back 0 --format csv -o ${WORK}/chain_again.csv chain_out.csv)
file(READ ${WORK}/chain_out.csv first_bytes HEX)
file(READ ${WORK}/chain_again.csv second_bytes HEX)
expect("chain: read back, it writes the same file" "first_bytes STREQUAL second_bytes")

# The user's own columns are written back where they were among themselves, between the inputs
# and the results; run again on its own output, the file stays the same, results not repeated.
file(WRITE ${WORK}/plan.csv "Примечание;Участок;Род тока;Мощность нагрузки (кВт);Напряжение сети (В);Длина участка сети (м);Сечение провода (мм. кв.);Материал провода;Марка кабеля;Подключение нагрузки;Cos ф\nв подвале;Ввод;~;10;380;20;16;медь;ВВГнг 5х16;3ф;0,9\n")
run(plan 0 --format csv -o ${WORK}/plan.csv plan.csv)
file(READ ${WORK}/plan.csv plan)
string(FIND "${plan}" "Аппарат защиты (А);Примечание;Марка кабеля;Установленная мощность (кВт);" plan_header)
expect("plan: the own columns in the header:\n${plan}" "plan_header GREATER 0")
string(FIND "${plan}" ";в подвале;ВВГнг 5х16;" plan_row)
expect("plan: the own columns in the row:\n${plan}" "plan_row GREATER 0")
file(READ ${WORK}/plan.csv plan_bytes HEX)
run(plan_again 0 --format csv -o ${WORK}/plan.csv plan.csv)
file(READ ${WORK}/plan.csv plan_again_bytes HEX)
expect("plan: the same file again" "plan_bytes STREQUAL plan_again_bytes")

# In JSON the own columns stand under "other", keyed by their headers in the file's order: read
# by a JSON reader that refuses a repeated key, every value is there as the file has it, a quote,
# a backslash and a tab included, and empty where a line ends before its column. A repeated or
# empty header still gets a key of its own. Without Python this part is left out.
set(json_reader [=[
import json, sys
def unique(pairs):
    keys = [key for key, _ in pairs]
    if len(set(keys)) != len(keys):
        sys.exit("repeated key among %r" % keys)
    return dict(pairs)
rows = json.load(open(sys.argv[1], encoding="utf-8"), object_pairs_hook=unique)
print(json.dumps([row["other"] for row in rows], ensure_ascii=False))
]=])
function(json_other name file expected)
  run(${name} 0 --format json -o ${WORK}/${name}.json ${file})
  execute_process(COMMAND ${PYTHON} -c "${json_reader}" ${WORK}/${name}.json
                  RESULT_VARIABLE status OUTPUT_VARIABLE parsed ERROR_VARIABLE problem)
  if(NOT status EQUAL 0 OR NOT parsed STREQUAL "${expected}\n")
    file(READ ${WORK}/${name}.json json)
    message(FATAL_ERROR "${name}: \"other\" of each row, wanted\n${expected}\ngot\n${parsed}${problem}\nin\n${json}")
  endif()
endfunction()
if(PYTHON)
  file(WRITE ${WORK}/notes.csv "Примечание;Участок;Род тока;Мощность нагрузки (кВт);Напряжение сети (В);Длина участка сети (м);Сечение провода (мм. кв.);Материал провода;Cos ф;Подключение нагрузки;Марка кабеля\n\"в \"\"подвале\"\"\tслева\";Ввод;~;10;380;20;16;медь;0,9;3ф;ВВГнг 5х16\nC:\\щит;Щ;~;1;380;20;16;медь;0,9;3ф\n")
  json_other(json_notes notes.csv [=[[{"Примечание": "в \"подвале\"\tслева", "Марка кабеля": "ВВГнг 5х16"}, {"Примечание": "C:\\щит", "Марка кабеля": ""}]]=])
  file(WRITE ${WORK}/repeated.csv "Прим.;Участок;Прим.;;Прим. (2);Род тока;Мощность нагрузки (кВт);Напряжение сети (В);Длина участка сети (м);Сечение провода (мм. кв.);Материал провода;Cos ф;Подключение нагрузки\n1;Ввод;2;3;4;~;10;380;20;16;медь;0,9;3ф\n")
  json_other(json_repeated repeated.csv [=[[{"Прим.": "1", "Прим. (3)": "2", "": "3", "Прим. (2)": "4"}]]=])
  file(WRITE ${WORK}/no_notes.csv "${header}Ввод;;~;3ф;10;380;20;16;медь;0,9\n")
  json_other(json_no_notes no_notes.csv [=[[{}]]=])
else()
  message(STATUS "no Python: the JSON of the own columns is not read back")
endif()

# Names a spreadsheet would take for formulas are written with an apostrophe before them.
file(WRITE ${WORK}/formulas.csv "${header}=1+1;;~;1ф;1;220;10;2,5;медь;1\n@x;=1+1;~;1ф;1;220;10;2,5;медь;1\n")
run(formulas 0 --format csv formulas.csv)
string(FIND "${out}" "\n'=1+1;;~;" formula_name)
string(FIND "${out}" "\n'@x;'=1+1;~;" formula_feeder)
expect("formulas: guarded:\n${out}" "formula_name GREATER 0 AND formula_feeder GREATER 0")

# A file as a spreadsheet with English settings writes it: the decimal point between commas.
file(WRITE ${WORK}/english.csv "name,fed_from,kind,connection,power_kw,voltage_v,length_m,section_mm2,material,cos_phi\nA,,AC,3ph,10,380,20,16,Cu,0.9\n")
run(english 0 --format csv english.csv)
string(FIND "${out}" "A;;AC;3ph;10;380;20;16;Cu;0,9;;;;;;;;10;29,19;" english_row)
expect("english: computed:\n${out}\n${err}" "english_row GREATER 0")

# One rule for blanks and the forms of numbers: blanks and tabs around a field are dropped; a
# sign or an exponent, which the main window's keys cannot type, is the row's fault.
file(WRITE ${WORK}/numbers.csv "${header}A;;~;1ф; 10\t;220;10;2,5;медь;1\nB;;~;1ф;1;-220;10;2,5;медь;1\nC;;~;1ф;1;220;1e5;2,5;медь;1\n")
run(numbers 2 --limit "5 " numbers.csv)
string(FIND "${err}" "numbers.csv:3: Напряжение сети (В): Нужно число: цифры" negative)
string(FIND "${err}" "numbers.csv:4: Длина участка сети (м): Нужно число: цифры" exponent)
expect("numbers: the faults:\n${err}" "negative EQUAL 0 AND exponent GREATER 0")
expect("numbers: the blanks taken:\n${err}" "NOT err MATCHES \"numbers.csv:2\"")
run(limit_exponent 2 --limit 1e-3 ${SAMPLE})

# A UTF-8 file with a byte of another encoding in it is refused at the line of that byte.
string(ASCII 233 latin1_e)
file(WRITE ${WORK}/mixed.csv "${header}Ввод;;~;3ф;10;380;20;16;медь;1\nКафе;Ввод;~;3ф;1;380;20;16;медь;1;caf${latin1_e}\n")
run(mixed 2 mixed.csv)
expect("mixed: refused at line 3:\n${err}" "err MATCHES \"^mixed.csv:3: Файл записан в UTF-8, но здесь не текст UTF-8\"")
expect("mixed: nothing computed" "out STREQUAL \"\"")
