#pragma once

#include <string>

#include "calc/CheckedRequest.h"
#include "calc/DropCalculation.h"
#include "calc/DropLimit.h"
#include "calc/DropSelection.h"
#include "platform/number/DecimalSeparator.h"
#include "platform/number/NumberFormat.h"

namespace vd {

// The lines in which the check window and its report tell a selection. Every number is the main
// window's display text at the chosen number of decimals; a number that cannot be shown at them
// gives the platform's message in its place. A percent told with its verdict takes more decimals
// where the chosen ones would hide the verdict (see VerdictPercentText). Numbers and the limit are
// written in the format given, the user's when none is.

// "1 кВт, 220 В, 100 м, 1,5 мм², медь, cos φ 1, однофазное или двухфазное без рабочего нуля"
std::string InputsText(const TCheckedRequest& request);
// The material and the connection as the report names them.
std::string MaterialText(int materialIndex);
std::string ConnectionText(TConnection connection);

// "10,39 В, 4,72 %, ток 4,33 А"
std::string ResultsText(const TDropResults& results, const std::string& precisionText,
                        TNumberFormat format = UserNumberFormat());
// A trial's results, or "ошибка: <message>" when it failed.
std::string TrialText(const TTrial& trial, const std::string& precisionText,
                      const TDropLimit& limit, TNumberFormat format = UserNumberFormat());

// "потеря 4,72 % не превышает допустимую 5 %" or "... превышает допустимую 5 %".
std::string VerdictText(TVerdict verdict, const TDropResults& results,
                        const std::string& precisionText, const TDropLimit& limit,
                        TNumberFormat format = UserNumberFormat());
// "1,5 мм²: 10,39 В, 4,72 %, ток 4,33 А", or none of the list with the results at the last item.
std::string SmallestSectionText(const TSmallestSection& section, const std::string& precisionText,
                                const TDropLimit& limit, TNumberFormat format = UserNumberFormat());
// The longest length within, then the length one step longer that is not.
std::string LongestLengthText(const TLongestLength& length, const std::string& precisionText,
                              const TDropLimit& limit, TNumberFormat format = UserNumberFormat());
std::string NextLengthText(const TLongestLength& length, const std::string& precisionText,
                           const TDropLimit& limit, TNumberFormat format = UserNumberFormat());

// In place of the inputs while the main window shows no results (they were cleared there), so
// that nothing the main window no longer shows is checked, copied or printed.
inline constexpr const char* kNoRequestText =
    "нет выполненного расчёта: результаты главного окна очищены";
// In place of every other figure then.
inline constexpr const char* kNoFigureText = "—";

// The box that refuses a typed or pasted allowed drop.
std::string LimitRefusalText(TLimitRefusal refusal);

}  // namespace vd
