// The page's shell: layout changes, events, dialogs and storage. Every rule (which keys an input
// takes, the calculation request with its questions and texts, the precision, the settings files'
// format) runs in the C++ module; this file only carries events to it and shows what it says.

import { errorBox, inputBox, messageBox, noticeBox, pageRules, pageTexts } from './dialogs.js';
import { printAlone, printPart } from './printing.js';
import { initSectionTable } from './sections.js';

const $ = (id) => document.getElementById(id);
const form = $('Form1');

// The module's figures that this script works with, which the build wrote into the page from the
// module's own (PageRules.h): the fields' controls, the text limit (what a desktop line edit
// holds), the flag of a key that asks for a calculation, the kinds of input, the check view's
// controls, the settings files and the check's limit file (which has no sample), the defaults
// editor's rows of each kind.
const rules = pageRules;
// The five number inputs in the order of the calculation's fields (power, voltage, length,
// cross-section, cos φ) and the three result labels (volts, current, percent).
const inputs = rules.inputs.map($);
const results = rules.results.map($);
// The connection's radio buttons; the module says which connection each stands for.
const radios = [...$('RadioGroup1').querySelectorAll('input[type=radio]')];
const kVoltageItems = pageTexts.voltages;
const kHeading = pageTexts.headings;
const kEditorRows = pageTexts.editorRows;
const kStoragePrefix = 'voltdrop/';
// The layers of key handling of each kind of input, by the markup's data-input; the inputs of the
// table of sections are given their kinds by its view (setInputKind).
const givenKinds = new WeakMap();
const setInputKind = (input, kind) => givenKinds.set(input, kind);
const inputKind = (input) => givenKinds.get(input) ?? rules.inputKinds[input.dataset.input];

let module = null;
let busy = false;
let editorShown = false;
let editorAc = true; // the kind the open editor was opened with
// Whether the command that runs is one of a view the page added, whose boxes speak Russian.
let ownCall = false;
// A link that arrived while a command ran, opened at its end.
let linkWaiting = false;

// ---- Settings files: the module's in-memory files, kept in the browser's storage byte for byte.

function storage() {
  try {
    return window.localStorage;
  } catch {
    return null; // disabled (private mode, blocked): the files live for this visit only
  }
}

// A byte per character, in slices that the argument list of a call holds.
function bytesToText(bytes) {
  let text = '';
  for (let at = 0; at < bytes.length; at += 8192) {
    text += String.fromCharCode.apply(null, bytes.subarray(at, at + 8192));
  }
  return text;
}
const textToBytes = (text) => Uint8Array.from(text, (c) => c.charCodeAt(0));

// A stored value that holds a character above 0xFF was never written by the page: no bytes.
const kDamaged = Symbol('damaged');

function readStored(name) {
  try {
    const text = storage()?.getItem(kStoragePrefix + name);
    if (text == null) return null;
    return /[^\x00-\xff]/.test(text) ? kDamaged : textToBytes(text);
  } catch {
    return null;
  }
}

// A file that the storage does not hold starts as the sample, as the desktop's first start
// copies in the samples that are missing. A damaged one is a file that cannot be read: the module
// does without it, as the desktop does, and the storage keeps it until a store replaces it.
async function loadFiles() {
  for (const name of [...rules.settingsFiles, rules.limitFile, rules.heatingFile]) {
    let bytes = readStored(name) ?? visitFiles.get(name) ?? null;
    if (bytes === kDamaged) continue;
    if (bytes == null && rules.settingsFiles.includes(name)) {
      try {
        const response = await fetch(`samples/${name}`);
        if (response.ok) {
          bytes = new Uint8Array(await response.arrayBuffer());
          storeFile(name, bytes);
        }
      } catch {
        bytes = null;
      }
    }
    if (bytes != null) module.FS.writeFile(name, bytes);
  }
}

// What the module stored this visit, for a new module after a fault when the storage is disabled.
const visitFiles = new Map();

function storeFile(name, bytes) {
  const place = storage();
  if (!place) {
    visitFiles.set(name, bytes);
    return true;
  }
  try {
    place.setItem(kStoragePrefix + name, bytesToText(bytes));
    return true;
  } catch {
    return false; // full
  }
}

function fileBytes(name) {
  try {
    return module.FS.readFile(name);
  } catch {
    return null;
  }
}

// A file a module has just written goes to the storage; when the storage refuses it, the
// module's copy takes its stored bytes back (or goes, when there were none).
function keepModuleFile(target, name) {
  let bytes = null;
  try {
    bytes = target.FS.readFile(name);
  } catch {
    return true;
  }
  if (storeFile(name, bytes)) return true;
  const earlier = readStored(name);
  if (earlier == null || earlier === kDamaged) target.FS.unlink(name);
  else target.FS.writeFile(name, earlier);
  return false;
}

const keepFile = (name) => keepModuleFile(module, name);

// ---- The module.

const shell = {
  setInputText: (field, text) => { inputs[field].value = text.slice(0, rules.textLimit); },
  focusInput: (field) => { inputs[field].focus(); inputs[field].select(); },
  setResultText: (field, text) => { results[field].textContent = text; },
  showCurrentLabel: () => { $('Label12').hidden = false; },
  hideCurrentLabel: () => { $('Label12').hidden = true; },
  showKind: (ac) => showKind(ac),
  setMaterial: (index) => { $('ComboBox1').selectedIndex = index; },
  checkRadioButton: (id) => { $(id).checked = true; },
  setEditorValue: (row, value) => {
    const cell = $('ValueListEditor1').tBodies[0].rows[row - 1]?.querySelector('input');
    if (cell) cell.value = value.slice(0, rules.textLimit);
  },
  messageBox: (message, type, buttons) => messageBox(message, type, buttons, ownCall),
  inputBox,
  errorBox: (message) => errorBox(message, ownCall),
  keepFile,
};


// Texts go into the module's heap, cut at the text limit: ccall would copy them onto the module's
// stack, which a long text overruns.
function heapArgs(target, args, held) {
  return args.map((arg) => {
    if (typeof arg !== 'string') return arg;
    const text = arg.slice(0, rules.textLimit);
    const size = target.lengthBytesUTF8(text) + 1;
    const at = target._malloc(size);
    held.push(at);
    target.stringToUTF8(text, at, size);
    return at;
  });
}

function invoke(target, name, args, returns, options) {
  const held = [];
  const types = args.map(() => 'number');
  const release = () => { for (const at of held) target._free(at); };
  const result = target.ccall(name, returns, types, heapArgs(target, args, held), options);
  if (!(result instanceof Promise)) {
    release();
    return result;
  }
  return result.finally(release);
}

// A call that shows no box. null when the module failed, which is then started afresh.
function callSync(name, args = [], returns = 'number') {
  if (!module) return null;
  try {
    return invoke(module, name, args, returns);
  } catch (error) {
    moduleFailed(error);
    return null;
  }
}

// A command that may show a box: one at a time, the page waiting for its end. `own`: one of a
// view the page added.
async function call(name, args = [], own = false) {
  if (!module) return null;
  setBusy(true);
  ownCall = own;
  try {
    return await invoke(module, name, args, 'number', { async: true });
  } catch (error) {
    await moduleFailed(error);
    return null;
  } finally {
    ownCall = false;
    if (!restarting) setBusy(false);
  }
}

function setBusy(state) {
  busy = state;
  form.setAttribute('aria-busy', String(state));
  if (!state && linkWaiting && module) {
    linkWaiting = false;
    setTimeout(openLink);
  }
}

// ---- A module that failed (a trap or an abort: its memory can no longer be trusted) is never
// called again: a new one starts with the stored settings, the page's inputs and kind.

let restarting = null;

function moduleFailed(error) {
  if (!restarting) restarting = restartModule(error).finally(() => { restarting = null; });
  return restarting;
}

async function restartModule(error) {
  console.error('voltdrop: the module failed', error);
  module = null;
  setBusy(true);
  const kept = inputs.map((input) => input.value);
  try {
    await startModule();
  } catch (again) {
    console.error('voltdrop: the module cannot start', again);
    module = null;
    await errorBox(pageTexts.moduleLost);
    return;
  }
  inputs.forEach((input, i) => { input.value = kept[i]; });
  setBusy(false);
  showCheck();
  await errorBox(pageTexts.moduleRestarted);
}

// A trap after the module waited for a box ends outside any call; so does an abort.
window.addEventListener('error', (event) => {
  if (module && event.error instanceof WebAssembly.RuntimeError) moduleFailed(event.error);
});
window.addEventListener('unhandledrejection', (event) => {
  if (module && event.reason instanceof WebAssembly.RuntimeError) moduleFailed(event.reason);
});

// The module with the stored settings, in the kind the page shows.
async function startModule() {
  const created = await window.createVoltdrop({
    shell,
    onAbort: (what) => { if (module === created) moduleFailed(new Error(String(what))); },
  });
  module = created;
  await loadFiles();
  await invoke(created, 'vd_start', [], 'number', { async: true });
  if (form.classList.contains('dc')) invoke(created, 'vd_switch_kind', [0], 'number');
}

// ---- The calculation request.

// The connection that the checked radio button stands for, as the module names them.
function checkedConnection() {
  const checked = radios.find((radio) => radio.checked);
  return callSync('vd_radio_connection', [checked?.id ?? '']);
}

// Each request is a user-timing measure "voltdrop:request", for the benchmark and the
// browser's performance panel.
// True when the request completed.
async function calculationRequest() {
  if (busy) return false;
  const start = performance.now();
  const done = await call('vd_request', [...inputs.map((input) => input.value), $('ComboBox1').selectedIndex, checkedConnection()]);
  performance.measure('voltdrop:request', { start });
  if (done === 1) showCheck();
  return done === 1;
}

// ---- Keys: every typed character goes through the input's rules in the module.

// What the input's rules leave of a key press: -1 for a key that types nothing, else the key
// (0: refused) plus the rules' keyRequestsCalculation; null when the module failed.
function keyOutcome(kind, event, text) {
  const control = event.ctrlKey || event.metaKey;
  return callSync('vd_key', [kind, event.key, event.code, control ? 1 : 0, kind === rules.inputKinds.choice ? '' : text]);
}

function onKeyDown(event) {
  const kind = inputKind(event.currentTarget);
  if (busy) {
    event.preventDefault();
    return;
  }
  const outcome = keyOutcome(kind, event, event.currentTarget.value ?? '');
  if (outcome == null) {
    event.preventDefault();
    return;
  }
  if (outcome < 0) return;
  const key = outcome & 0xff;
  // Enter types nothing into these one-line inputs; a refused key is dropped.
  if (key === 0 || key === 13) event.preventDefault();
  // The keypad's decimal key and the full stop type the separator.
  const typed = String.fromCharCode(key);
  const mapped = event.code === 'NumpadDecimal' || (key >= 0x20 && [...event.key].length === 1 && event.key !== typed);
  if (key !== 0 && mapped && kind !== rules.inputKinds.choice) {
    event.preventDefault();
    replaceSelection(event.currentTarget, typed);
  }
  if (outcome & rules.keyRequestsCalculation) calculationRequest();
}

function replaceSelection(input, text) {
  input.setRangeText(text, input.selectionStart, input.selectionEnd, 'end');
  input.dispatchEvent(new Event('input', { bubbles: true }));
}

// The input's text around a range: what was before it, in it, and after it.
function around(input, start, end) {
  const text = input.value;
  return { head: text.slice(0, start), selected: text.slice(start, end), tail: text.slice(end) };
}

// Text typed without key presses (an on-screen keyboard, an input method's commit) is typed a
// character at a time through the input's rules, as the desktop types a commit: `parts` is the
// input's text around the range that the text replaces.
function typeText(input, typed, parts) {
  const kind = inputKind(input);
  let accepted = callSync('vd_typed_text', [kind, parts.head, parts.selected, parts.tail, typed], 'string');
  if (accepted == null) return;
  const calculates = callSync('vd_typed_text_calculates') === 1;
  // As much as the input still holds, as its own typing would take.
  const limit = input.maxLength > 0 ? input.maxLength : rules.textLimit;
  const room = Math.max(0, limit - parts.head.length - parts.tail.length);
  accepted = accepted.slice(0, room);
  input.value = parts.head + (accepted === '' ? parts.selected : accepted) + parts.tail;
  const caret = parts.head.length + (accepted === '' ? parts.selected.length : accepted.length);
  input.setSelectionRange(caret, caret);
  input.dispatchEvent(new Event('input', { bubbles: true }));
  if (calculates) calculationRequest();
}

function onBeforeInput(event) {
  const input = event.currentTarget;
  // A drop changes nothing, as on the desktop, whose inputs take no drops.
  if (event.inputType === 'insertFromDrop') {
    event.preventDefault();
    return;
  }
  if (event.inputType !== 'insertText' || event.data == null) return;
  event.preventDefault();
  if (busy) return;
  typeText(input, event.data, around(input, input.selectionStart, input.selectionEnd));
}

// A composition shows in the input while it lasts; its commit replaces it with what the rules let
// in of it.
const compositions = new WeakMap();

function onCompositionStart(event) {
  const input = event.currentTarget;
  compositions.set(input, around(input, input.selectionStart, input.selectionEnd));
}

function onCompositionEnd(event) {
  const input = event.currentTarget;
  const parts = compositions.get(input);
  compositions.delete(input);
  if (!parts) return;
  if (busy) {
    input.value = parts.head + parts.selected + parts.tail;
    return;
  }
  typeText(input, event.data ?? '', parts);
}

function refuseDrop(event) {
  event.preventDefault();
  if (event.dataTransfer) event.dataTransfer.dropEffect = 'none';
}

// The rules of typed text for a number input (the main window's and the editor's cells).
function guardTextInput(input) {
  input.maxLength = rules.textLimit;
  input.addEventListener('beforeinput', onBeforeInput);
  input.addEventListener('compositionstart', onCompositionStart);
  input.addEventListener('compositionend', onCompositionEnd);
  input.addEventListener('dragover', refuseDrop);
  input.addEventListener('drop', refuseDrop);
}

for (const input of [...inputs, $('ComboBox1'), ...radios]) {
  input.addEventListener('keydown', onKeyDown);
  if (input.type === 'text') guardTextInput(input);
}

// Tab goes round the visible inputs and the checked radio button, as in the desktop window.
function tabStops() {
  const stops = [...inputs, $('ComboBox1')].filter((el) => el.offsetParent !== null);
  const checked = radios.find((radio) => radio.checked && radio.offsetParent !== null);
  if (checked) stops.push(checked);
  return stops;
}

form.addEventListener('keydown', (event) => {
  if (event.key === 'F10') {
    event.preventDefault();
    openMenuBar();
    return;
  }
  if (event.key !== 'Tab' || event.target.closest('.menubar')) return;
  const stops = tabStops();
  const at = stops.indexOf(event.target);
  if (at < 0) return;
  event.preventDefault();
  const next = (at + (event.shiftKey ? stops.length - 1 : 1)) % stops.length;
  stops[next].focus();
  if (stops[next].select) stops[next].select();
});

// The check view and the table of sections are windows of their own: Tab and Shift+Tab go round
// their controls in the order they show, as in the desktop's windows; F10 opens the menu bar and
// Escape closes the view, so that the keyboard always finds its way out.
function viewStops(view) {
  return [...view.querySelectorAll('button, input, select, [tabindex]')]
    .filter((el) => el.tabIndex >= 0 && !el.disabled && el.getClientRects().length > 0);
}

// The stop after (step 1) or before (-1) `from`; the first or the last for a `from` not in them.
function nextStop(stops, from, step) {
  const at = stops.indexOf(from);
  if (at < 0) return stops[step > 0 ? 0 : stops.length - 1];
  return stops[(at + step + stops.length) % stops.length];
}

function focusStop(stop) {
  stop.focus();
  if (stop instanceof HTMLInputElement) stop.select();
}

// The keys that lead round and out of a view: its `stops` in their order, the stop that `from`
// stands for, and how a stop takes the focus. True when the key was one of them.
function viewKey(event, { stops, from = event.target, land = focusStop }) {
  if (event.defaultPrevented) return false;
  if (event.key === 'F10') {
    event.preventDefault();
    openMenuBar();
    return true;
  }
  if (event.key !== 'Tab' || event.ctrlKey || event.altKey || event.metaKey) return false;
  const all = stops();
  if (all.length === 0) return false;
  event.preventDefault();
  land(nextStop(all, from, event.shiftKey ? -1 : 1));
  return true;
}

// ---- The result panel: a click calculates; the pointer over it highlights it.

const panel = ['Label13', 'Label5', 'Label6', 'Volts', 'Label8'].map($);
function paintPanel(hot) {
  for (const label of [$('Label13'), $('Label5'), $('Label8'), $('Label6'), $('Volts')]) {
    label.classList.toggle('hot', hot);
  }
}
for (const label of panel) {
  label.addEventListener('click', calculationRequest);
  label.addEventListener('mouseenter', () => paintPanel(true));
  if (label.id === 'Label5') {
    // Label5's own leave handler resets its font and leaves the colours alone.
    label.addEventListener('mouseleave', () => {
      label.style.font = '';
      label.style.color = '#000';
    });
  } else {
    label.addEventListener('mouseleave', () => paintPanel(false));
  }
}

// ---- Menus.

const menuRoots = [...document.querySelectorAll('.menu-root')];
let menuReturn = null;

function closeMenus() {
  for (const root of menuRoots) {
    const menu = root.querySelector('.menu');
    if (menu) menu.hidden = true;
    root.firstElementChild.setAttribute('aria-expanded', 'false');
  }
}

function openMenu(root, focusFirst) {
  closeMenus();
  const menu = root.querySelector('.menu');
  if (!menu) return;
  menu.hidden = false;
  root.firstElementChild.setAttribute('aria-expanded', 'true');
  if (focusFirst) menu.querySelector('button').focus();
}

function openMenuBar() {
  if (!form.contains(document.activeElement) || !document.activeElement.closest('.menubar')) {
    menuReturn = document.activeElement;
  }
  menuRoots[0].firstElementChild.focus();
}

function leaveMenus() {
  closeMenus();
  (menuReturn && menuReturn.isConnected ? menuReturn : inputs[0]).focus();
  menuReturn = null;
}

for (const root of menuRoots) {
  const top = root.firstElementChild;
  top.addEventListener('click', () => {
    const menu = root.querySelector('.menu');
    if (menu && menu.hidden) {
      if (!top.closest('.menubar').contains(document.activeElement)) menuReturn = document.activeElement;
      openMenu(root, false);
    } else {
      closeMenus();
    }
  });
}

$('MainMenu1').addEventListener('keydown', (event) => {
  const topItems = menuRoots.map((root) => root.firstElementChild);
  const rootOf = (el) => el.closest('.menu-root');
  const inMenu = event.target.closest('.menu');
  const step = (list, by) => list[(list.indexOf(event.target) + by + list.length) % list.length];
  switch (event.key) {
    case 'Escape':
    case 'F10':
      event.preventDefault();
      leaveMenus();
      break;
    case 'ArrowRight':
    case 'ArrowLeft': {
      event.preventDefault();
      const top = rootOf(event.target).firstElementChild;
      const next = topItems[(topItems.indexOf(top) + (event.key === 'ArrowRight' ? 1 : topItems.length - 1)) % topItems.length];
      if (inMenu) openMenu(rootOf(next), true); else { closeMenus(); next.focus(); }
      break;
    }
    case 'ArrowDown':
    case 'ArrowUp':
      event.preventDefault();
      if (inMenu) {
        step([...inMenu.querySelectorAll('button')], event.key === 'ArrowDown' ? 1 : -1).focus();
      } else {
        openMenu(rootOf(event.target), true);
      }
      break;
    case 'Tab':
      event.preventDefault();
      leaveMenus();
      break;
    default:
      break;
  }
});

document.addEventListener('click', (event) => {
  if (!event.target.closest('.menubar')) closeMenus();
});

function command(id, handler) {
  $(id).addEventListener('click', async () => {
    closeMenus();
    const back = menuReturn;
    menuReturn = null;
    if (back && back.isConnected && back !== document.body) back.focus();
    if (busy) return;
    await handler();
  });
}

// What the two commands set is the module's; cleared results leave the check with no completed
// request.
command('N15', () => {
  callSync('vd_clear');
  showCheck();
});

command('N2', () => {
  callSync('vd_restore');
  showCheck();
  inputs[0].focus();
});

// A page may close only a tab that a script opened: in a tab the user opened, the page says so.
command('N4', () => {
  window.close();
  setTimeout(() => {
    if (!window.closed) noticeBox(pageTexts.closeTab);
  }, 300);
});

// The layout of a network kind; the module switches its state (and loads the kind's defaults).
function showKind(ac) {
  const kind = ac ? 'ac' : 'dc';
  $('N7').setAttribute('aria-checked', String(!ac));
  $('N8').setAttribute('aria-checked', String(ac));
  $('voltage-items').replaceChildren(...kVoltageItems[kind].map((value) => new Option('', value)));
  $('Label11').textContent = kHeading[kind];
  const hadFocus = form.querySelector('.ac-only:focus, .ac-only :focus');
  form.classList.toggle('ac', ac);
  form.classList.toggle('dc', !ac);
  if (hadFocus && !ac) inputs[0].focus();
}

function switchKind(ac) {
  showKind(ac);
  callSync('vd_switch_kind', [ac ? 1 : 0]);
}
command('N7', () => switchKind(false));
command('N8', () => switchKind(true));

command('N11', async () => {
  const editor = $('Form3');
  if (editorShown) {
    editor.hidden = true;
    editorShown = false;
    return;
  }
  const ac = callSync('vd_ac_mode') === 1;
  editorAc = ac;
  const rows = kEditorRows.slice(0, rules.editorRows[ac ? 'ac' : 'dc']).map((name, i) => {
    const row = document.createElement('tr');
    const head = document.createElement('th');
    head.scope = 'row';
    head.id = `ValueListEditor1-name${i + 1}`;
    head.textContent = name;
    const cell = document.createElement('td');
    const input = document.createElement('input');
    input.type = 'text';
    input.inputMode = 'decimal';
    input.autocomplete = 'off';
    input.dataset.input = 'cell';
    input.setAttribute('aria-labelledby', head.id);
    input.addEventListener('keydown', onEditorKey);
    guardTextInput(input);
    cell.append(input);
    row.append(head, cell);
    return row;
  });
  $('ValueListEditor1').tBodies[0].replaceChildren(...rows);
  editorShown = true;
  await call('vd_editor_open', [ac ? 1 : 0]);
  editor.hidden = false;
  rows[0].querySelector('input').focus();
});

function onEditorKey(event) {
  if (event.key === 'Enter') {
    event.preventDefault(); // ends the editing of the cell; never the editor's button
    return;
  }
  onKeyDown(event);
}

$('Button1').addEventListener('click', async () => {
  if (busy) return;
  callSync('vd_editor_clear_values');
  for (const cell of $('ValueListEditor1').tBodies[0].querySelectorAll('input')) {
    callSync('vd_editor_add_value', [cell.value]);
  }
  if ((await call('vd_editor_store', [editorAc ? 1 : 0])) === 1) {
    $('Form3').hidden = true;
    editorShown = false;
  }
});

command('N13', async () => {
  await call('vd_precision');
  sectionTable.followPrecision();
});

command('N6', () => {
  $('Form2').hidden = !$('Form2').hidden;
});

for (const window of [$('Form2'), $('Form3'), $('DropCheckWindow')]) {
  window.querySelector('.close').addEventListener('click', () => {
    window.hidden = true;
    if (window.id === 'Form3') editorShown = false;
  });
  window.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') {
      window.hidden = true;
      if (window.id === 'Form3') editorShown = false;
      inputs[0].focus();
    }
  });
}

// ---- The check window: the module checks the main view's last completed request and says what
// each of the view's controls shows (in the order of rules.checkControls) and how the verdict is
// marked.

const checkView = $('DropCheckWindow');

// The check's inputs: the limit, then the heating inputs in the module's order of them.
const heatingInputs = rules.checkInputs.slice(1);
const isCheckInput = (id) => rules.checkInputs.includes(id);

// The laying's list takes the layings' names from the module once.
function fillLayings() {
  const box = $('LayingBox');
  if (box.options.length > 1) return;
  for (let i = 0; ; i += 1) {
    const name = callSync('vd_laying_name', [i], 'string');
    if (!name) break;
    box.add(new Option(name, name));
  }
}

function showCheck() {
  if (checkView.hidden) return;
  fillLayings();
  rules.checkControls.forEach((id, row) => {
    const text = callSync('vd_check_text', [row], 'string') ?? '';
    if (isCheckInput(id)) $(id).value = text;
    else $(id).textContent = text;
  });
  $('VerdictValue').className = callSync('vd_check_mark', [], 'string') ?? '';
  $('HeatingValue').className = callSync('vd_check_heating_mark', [], 'string') ?? '';
}

command('DropCheckItem', async () => {
  if (!(await calculationRequest())) return;
  checkView.hidden = false;
  showCheck();
  // Asked for again while open, the view takes the keyboard as a window brought forward does.
  $('LimitBox').focus();
});

checkView.addEventListener('keydown', (event) => viewKey(event, { stops: () => viewStops(checkView) }));

$('CloseButton').addEventListener('click', () => {
  checkView.hidden = true;
  inputs[0].focus();
});

// Enter, leaving the box and a picked item end the typing of the limit.
async function commitLimit() {
  const box = $('LimitBox');
  const typed = box.value;
  if (busy || typed === callSync('vd_check_text', [rules.checkControls.indexOf('LimitBox')], 'string')) return;
  if ((await call('vd_check_limit', [typed], true)) !== 1) {
    box.focus();
    showCheck();
    box.select();
    return;
  }
  showCheck();
}

$('LimitBox').addEventListener('keydown', (event) => {
  if (event.key === 'Enter') {
    event.preventDefault();
    commitLimit();
    return;
  }
  if (event.key !== 'Escape') onKeyDown(event);
});
$('LimitBox').addEventListener('change', commitLimit);
$('LimitBox').addEventListener('input', (event) => {
  if (event.inputType === 'insertReplacementText') commitLimit();
});
guardTextInput($('LimitBox'));

// Each heating input is committed on its own as the limit is: Enter, leaving it, a choice.
async function commitHeating(id) {
  const input = $(id);
  const typed = input.value;
  if (busy || typed === callSync('vd_check_text', [rules.checkControls.indexOf(id)], 'string')) return;
  if ((await call('vd_check_heating', [heatingInputs.indexOf(id), typed], true)) !== 1) {
    input.focus();
    showCheck();
    if (input instanceof HTMLInputElement) input.select();
    return;
  }
  showCheck();
}

$('LayingBox').addEventListener('change', () => commitHeating('LayingBox'));
for (const id of heatingInputs.slice(1)) {
  const input = $(id);
  input.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      commitHeating(id);
      return;
    }
    if (event.key !== 'Escape') onKeyDown(event);
  });
  // The rules type every key themselves, which fires no change: leaving the field commits it,
  // unless the view went with it (a way out drops what was typed, as on the desktop).
  input.addEventListener('blur', () => setTimeout(() => {
    if (!checkView.hidden) commitHeating(id);
  }));
  guardTextInput(input);
  // What its file keeps of a line.
  input.maxLength = rules.heatingTextLimit;
}

const reportText = () => callSync('vd_check_report', [], 'string') ?? '';

// Bytes handed to the browser as a file it saves under the name.
function download(bytes, name, type) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type }));
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

async function copyText(text) {
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    return false;
  }
}

$('CopyButton').addEventListener('click', () => copyText(reportText()));

// The browser prints the report alone (see the print rules of the style sheet); its print
// dialog also saves it as a PDF file. It is never part of a print of the page.
printPart('report', {
  lay: () => { $('PrintReport').textContent = reportText(); },
  clear: () => { $('PrintReport').textContent = ''; },
  shown: () => false,
});
$('PrintButton').addEventListener('click', () => printAlone('report'));

// ---- The table of sections (sections.js), over a module of its own that it loads when the view
// first opens; what it needs of the main view and of the page comes from here.

function mainInputs() {
  return {
    texts: inputs.map((input) => input.value),
    material: $('ComboBox1').selectedIndex,
    connection: checkedConnection(),
    ac: callSync('vd_ac_mode') === 1,
  };
}

// A row of the table in the main view (what it sets is the module's), then its request, which
// the check window follows.
async function putIntoMain(row) {
  callSync('vd_put_row', [row.ac ? 1 : 0, ...row.texts, row.material, row.connection]);
  await calculationRequest();
  // On a phone the table hides the main view: its result comes into sight.
  $('GroupBox1').closest('.results').scrollIntoView({ block: 'nearest' });
}

const sectionTable = initSectionTable({
  invoke,
  busy: () => busy || !module,
  readStored,
  kDamaged,
  keyOutcome,
  setInputKind,
  onKeyDown,
  guardTextInput,
  refuseDrop,
  mainInputs,
  putIntoMain,
  precision: () => callSync('vd_calc_precision', [], 'string') ?? '',
  focusMain: () => inputs[0].focus(),
  viewKey,
  viewStops,
  focusStop,
  storage,
  storageKey: (name) => kStoragePrefix + name,
  bytesToText,
  notice,
  copyText,
  download,
  messageBox,
  errorBox,
  pageTexts,
});

command('SectionTableItem', () => sectionTable.open());

// ---- A calculation shared by a link: the inputs, kind, connection, material and precision in
// the address's fragment (which never goes to the host), written and read by the module. Opening
// such a link fills the inputs and calculates; the stored defaults and precision stay as they are.

let noticeTimer = 0;
function notice(text) {
  const line = $('Notice');
  line.textContent = text;
  line.hidden = false;
  clearTimeout(noticeTimer);
  noticeTimer = setTimeout(() => { line.hidden = true; }, 6000);
}

function calculationLink() {
  const fragment = callSync('vd_share_link', [...inputs.map((input) => input.value), $('ComboBox1').selectedIndex, checkedConnection()], 'string');
  return fragment == null ? null : `${location.origin}${location.pathname}#${fragment}`;
}

command('LinkItem', async () => {
  const link = calculationLink();
  if (link == null) return;
  if (await copyText(link)) notice(pageTexts.linkCopied);
  else await noticeBox(`${pageTexts.linkShown}\r${link}`);
});

async function openLink() {
  const fragment = location.hash.slice(1);
  if (fragment === '') return;
  // The module reads it and fills the main view, or refuses it whole.
  if (callSync('vd_open_link', [fragment]) !== 1) {
    notice(pageTexts.linkRefused);
    return;
  }
  sectionTable.followPrecision();
  await calculationRequest();
}

// The settings files as .kdt files, to move them between the page and the desktop program.
command('N17', () => {
  for (const name of rules.settingsFiles) {
    const bytes = fileBytes(name);
    if (bytes != null) download(bytes, name, 'application/octet-stream');
  }
});

command('N18', () => $('OpenFiles').click());
// The settings file a chosen file stands for: a browser names a second download of a file
// "saveper (1).kdt". null for a file of another name.
function settingsName(fileName) {
  const match = /^(.*?)(?: \(\d+\))?\.kdt$/i.exec(fileName);
  const name = match && `${match[1].toLowerCase()}.kdt`;
  return rules.settingsFiles.includes(name) ? name : null;
}

// One file for each settings file, the exact name before the numbered copies; the rest is
// named to the user.
function chooseFiles(files) {
  const taken = new Map();
  const left = [];
  for (const file of [...files].sort((a, b) => a.name.length - b.name.length)) {
    const name = settingsName(file.name);
    if (name && !taken.has(name)) taken.set(name, file);
    else left.push(file.name);
  }
  return { taken, left };
}

// An opened file is used only once the storage holds it: one that the storage refuses is
// reported as the desktop reports a file it cannot create, and the module keeps the stored one.
$('OpenFiles').addEventListener('change', async (event) => {
  const { taken, left } = chooseFiles(event.target.files);
  event.target.value = '';
  if (!module) return;
  const refused = [];
  for (const [name, file] of taken) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    if (storeFile(name, bytes)) module.FS.writeFile(name, bytes);
    else refused.push(name);
  }
  for (const name of refused) await call('vd_create_error', [name]);
  if (left.length > 0) {
    const names = [...taken.values()].map((file) => file.name);
    await noticeBox(`${names.length > 0 ? `${pageTexts.filesTaken}${names.join(', ')}.\r` : ''}`
      + `${pageTexts.filesLeft}${left.join(', ')}.\r${pageTexts.filesNamed}`);
  }
  if (taken.size > refused.length) {
    await call('vd_reload_settings');
    sectionTable.followPrecision();
  }
});

// A link opened over the page that is open already; while a command runs (a box is open) it
// waits for its end.
window.addEventListener('hashchange', () => {
  if (module && !busy) openLink();
  else linkWaiting = true;
});

// ---- Start.

async function start() {
  try {
    await startModule();
  } catch (error) {
    await moduleFailed(error);
    return;
  }
  linkWaiting = false;
  setBusy(false);
  inputs[0].focus();
  await openLink();
  document.documentElement.dataset.ready = 'true';
}

// The worker stores the site once the page is ready, so that its fetches never delay the first
// result.
start().then(() => {
  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
});
