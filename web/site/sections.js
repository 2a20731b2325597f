// The page's view of the table of sections: a grid over the table module (voltdrop-table.wasm),
// which the page loads when the view first opens. The module holds the table, computes it again
// after every change and says what each cell shows, which editor a cell takes and what to ask;
// the cells' keys go through the main module's key rules. This file lays the table out, carries
// events and keeps the table in the browser's storage, which the page's other tabs share.

import { printAlone, printPart } from './printing.js';

const $ = (id) => document.getElementById(id);

// What the storage calls the table's rows and its settings (the limit and the file's name), which
// the module takes and gives as bytes.
const kRowsFile = 'sections.csv';
const kSettingsFile = 'sections.kdt';
// Beside them in the storage, the page's own: which write of the table they are, and whether it
// holds changes not saved to a file.
const kStateFile = 'sections.state';
const kPageRows = 10;

const view = $('SectionTableWindow');
const grid = $('SectionTableView');
const scroller = grid.parentElement;
// The rows in sight (and some more) are in the grid; two spacers stand for the rest, so that a
// change or a scroll lays out a screenful of rows whatever the length of the table.
const [topSpacer, body, bottomSpacer] = grid.tBodies;
const limitBox = $('TableLimitBox');
const layingBox = $('TableLayingBox');
const ambientBox = $('TableAmbientBox');
const kRowsAround = 20;

let host = null;
let table = null; // the table module, once loaded
let loading = null;
// The shown columns and the table's bounds, as the module describes them once it is there
// (TPageSectionTable::ColumnsJson): the view holds no column of its own.
let layout = { columns: [], statuses: [], keyKinds: [], nameColumn: 0, layingItems: [] };
const columnCount = () => layout.columns.length;
const isInput = (col) => layout.columns[col]?.input >= 0;
// What the module last said of each row, in the order it shows them (each under its feeder):
// every row named to the module is its place here.
let rows = [];
const rowElements = new Map(); // the rows in the grid, by their index
const rowIndex = new WeakMap(); // and their indexes, by the rows
let shownRows = { from: 0, to: 0 };
let rowHeight = 0;
let current = { row: 0, col: 0 };
let editing = null; // { row, col, cell, editor, keys: whether its keys go through a rule }
// The other corner of the selected block, from which Shift with the arrows went; null when the
// current cell alone is selected.
let anchor = null;
let opening = false; // a file being opened, in steps

// ---- The table module.

function loadScript(src) {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = src;
    script.onload = resolve;
    script.onerror = reject;
    document.head.append(script);
  });
}

// A module that traps or aborts (its memory can no longer be trusted) is never called again: a
// new one starts from this tab's last copy of the table (held), which is every change but the
// one being made, kept in the storage or not.
let restarting = false;
function tableFailed(error) {
  console.error('voltdrop: the table module failed', error);
  table = null;
  editing = null;
  opening = false;
  showProgress(null);
  if (restarting) return;
  restarting = true;
  const shown = !view.hidden;
  view.hidden = true;
  setTimeout(async () => {
    try {
      if (shown) await openView();
      if (unkept) syncTable();
      await host.errorBox(host.pageTexts.tableRestarted, true);
    } finally {
      restarting = false;
    }
  });
}

// The module, built with this tab's copy of the table, or at the first opening the storage's.
// True when the stored rows are damaged.
async function loadTable() {
  if (!window.createVoltdropTable) await loadScript('voltdrop-table.js');
  const created = await window.createVoltdropTable({
    onAbort: (what) => { if (table === created) tableFailed(new Error(String(what))); },
  });
  table = created;
  if (held) return takeTable(held) === 0;
  const state = storedState();
  base = state?.rev ?? null;
  const rows = host.readStored(kRowsFile);
  const read = takeTable({ rows, settings: host.readStored(kSettingsFile), modified: state?.modified === true });
  return read === 0 || rows === host.kDamaged;
}

function tableCall(name, args = [], returns = 'number') {
  if (!table) return null;
  try {
    return host.invoke(table, name, args, returns);
  } catch (error) {
    tableFailed(error);
    return null;
  }
}

const tableText = (name, args = []) => tableCall(name, args, 'string') ?? '';
// An edit, answered with what the view shows then: { changed, modified, name, view, refusal };
// null when the module failed.
const editCall = (name, args = []) => JSON.parse(tableText(name, args) || 'null');

// A call that may have ended with an error: its box, as the desktop's guard shows it.
async function showError() {
  const error = tableText('vd_table_error');
  if (error) await host.errorBox(error, true);
}

// ---- The table in the storage, shared with the page's other tabs.
//
// After a change the module gives the rows' bytes and writes the settings' file, which this tab
// holds (its copy, kept in the storage or not) and then writes into the storage with a state: an
// id of this write (its revision), the revisions it was built on, and whether the table holds
// changes not saved to a file. A tab remembers the revision it last wrote or took (its base).
// Another revision in the storage is another tab's table: a tab with nothing of its own outside
// it takes it (heard at once through the storage event); one with changes of its own waiting, or
// whose last write the other tab never saw (two tabs writing at once), asks which table stays.
// So no tab writes over another's table unasked, and a table that the storage cannot keep is
// told.

let held = null; // this tab's last copy: { rows, settings, modified, rowsText: made ahead }
let base = null; // the revision of the storage's table that this tab last wrote or took
let written = null; // the revision that this tab last wrote
const kRevisionsKept = 32;
let unkept = false; // this tab has changes that the storage does not hold
let keepPending = false;
let keepRefused = false;
let syncWaiting = false; // a sync put off while a cell is edited or a question is open
let asking = false;

const storageKey = (name) => host.storageKey(name);

function storedState() {
  try {
    const state = JSON.parse(host.storage()?.getItem(storageKey(kStateFile)) ?? 'null');
    return state && typeof state.rev === 'string' && Array.isArray(state.revs) ? state : null;
  } catch {
    return null;
  }
}

// Bytes handed to the module through its memory for one call: `call` gets their place and size
// for each of `list` (a size of -1 for none, or for a damaged copy the module does without).
function withBytes(list, call) {
  const module = table;
  const held = [];
  try {
    return call(list.flatMap((bytes) => {
      if (bytes == null || bytes === host.kDamaged) return [0, -1];
      const at = module._malloc(Math.max(bytes.length, 1));
      held.push(at);
      module.HEAPU8.set(bytes, at);
      return [at, bytes.length];
    }));
  } finally {
    if (table === module) for (const at of held) module._free(at);
  }
}

// The bytes that the last call returned, copied out of the module's memory; null when it
// returned none.
function returnedBytes(at) {
  if (!at) return null;
  return table.HEAPU8.slice(at, at + tableCall('vd_table_returned_size'));
}

// The module's table built afresh from the given copy: 1 read, 0 unreadable rows, null or -1
// on a failure. The copy becomes this tab's.
function takeTable(copy) {
  const read = withBytes([copy.rows, copy.settings], (places) => tableCall('vd_table_take_kept',
    [host.precision(), ...places, copy.modified ? 1 : 0]));
  if (read === 1 || read === 0) held = { ...copy };
  return read;
}

// The module's table as this tab's copy: the rows' and the settings' bytes out of its memory;
// false when they could not be written.
function holdTable() {
  const rows = returnedBytes(tableCall('vd_table_write_rows'));
  if (!rows) return false;
  const settings = returnedBytes(tableCall('vd_table_settings'));
  if (!settings) return false;
  held = { rows, settings, modified: tableCall('vd_table_modified') === 1 };
  return true;
}

// A change of the table: held at once, and kept after the view is painted, once for any number
// of changes meanwhile.
function keepRows() {
  unkept = true;
  if (keepPending) return;
  keepPending = true;
  setTimeout(flushKeep, 0);
}

function flushKeep() {
  if (!keepPending) return;
  keepPending = false;
  if (holdTable()) syncTable();
}

function tableRefused() {
  if (!keepRefused) host.notice(host.pageTexts.tableNotKept);
  keepRefused = true;
}

function storeHeld() {
  // The rows' text made ahead (keepInSlices) serves once: the page holds their bytes alone.
  const madeText = held?.rowsText;
  if (held) held.rowsText = undefined;
  const place = host.storage();
  if (!place || !held?.rows) {
    tableRefused();
    return;
  }
  const rev = `${Date.now().toString(36)}-${Math.random().toString(36).slice(2)}`;
  const revs = [rev, ...(storedState()?.revs ?? [])].slice(0, kRevisionsKept);
  const rowsText = madeText ?? host.bytesToText(held.rows);
  try {
    place.setItem(storageKey(kSettingsFile), host.bytesToText(held.settings ?? new Uint8Array()));
    place.setItem(storageKey(kRowsFile), rowsText);
    place.setItem(storageKey(kStateFile), JSON.stringify({ rev, revs, modified: held.modified }));
  } catch {
    tableRefused();
    return;
  }
  base = rev;
  written = rev;
  unkept = false;
  keepRefused = false;
}

// The storage's table, written by another tab, in place of this tab's.
function takeStored(state) {
  const read = takeTable({
    rows: host.readStored(kRowsFile),
    settings: host.readStored(kSettingsFile),
    modified: state?.modified === true,
  });
  if (read == null || read < 0) return;
  base = state?.rev ?? null;
  unkept = false;
  showDefaults();
  if (!view.hidden) {
    showTable(true);
    host.notice(host.pageTexts.tableElsewhere);
    if (rows.length > 0 && view.contains(document.activeElement)) moveTo(current.row, current.col);
  }
}

async function askWhichTable() {
  asking = true;
  let keepOurs = true;
  try {
    keepOurs = await host.messageBox(host.pageTexts.tableConflict, 0, 1, true);
  } finally {
    asking = false;
  }
  if (!table) return;
  if (keepOurs) {
    base = storedState()?.rev ?? null;
    storeHeld();
  } else {
    takeStored(storedState());
  }
  if (syncWaiting) syncTable();
}

// This tab's table and the storage's made one again (see above). Another tab's table waits while
// a cell is edited here, so that the editor is never taken away under the keys.
function syncTable() {
  if (!table || asking) {
    syncWaiting = true;
    return;
  }
  const state = storedState();
  if ((state?.rev ?? null) === base) {
    syncWaiting = false;
    if (unkept) storeHeld();
    return;
  }
  if (editing || opening) {
    syncWaiting = true;
    return;
  }
  syncWaiting = false;
  const overwritten = base !== null && base === written && !(state?.revs ?? []).includes(base);
  if (unkept || overwritten) askWhichTable();
  else takeStored(state);
}

function syncIfWaiting() {
  if (syncWaiting) setTimeout(syncTable, 0);
}

window.addEventListener('storage', (event) => {
  if (event.key === null || event.key === storageKey(kStateFile)) syncTable();
});

// Leaving the page with changes that neither the storage nor a file holds is asked about.
window.addEventListener('beforeunload', (event) => {
  flushKeep();
  if (unkept && held?.modified) event.preventDefault();
});

// ---- Layout.

function showHead() {
  const row = grid.tHead.rows[0];
  row.replaceChildren(...layout.columns.map((column, c) => {
    const head = document.createElement('th');
    head.scope = 'col';
    head.id = `SectionTableView-col${c}`;
    head.textContent = column.name;
    if (c === layout.nameColumn) head.className = 'name';
    return head;
  }));
  // The widths are the style sheet's: fixed, so that rows coming into sight never move them.
  // By the column's English name, so that a column added or moved keeps its width.
  grid.querySelector('colgroup').replaceChildren(...layout.columns.map((column) => {
    const col = document.createElement('col');
    col.dataset.column = column.english;
    return col;
  }));
}

// A row of cells as the grid pattern has them: the name is the row's header and is held in place
// when the table scrolls sideways.
let rowTemplate = null;
function newRow() {
  if (!rowTemplate) {
    rowTemplate = document.createElement('tr');
    layout.columns.forEach((column, c) => {
      const cell = document.createElement(c === layout.nameColumn ? 'th' : 'td');
      if (c === layout.nameColumn) {
        cell.scope = 'row';
        cell.className = 'name';
      } else {
        cell.setAttribute('role', 'gridcell');
      }
      if (column.right) cell.classList.add('number');
      if (!isInput(c)) cell.setAttribute('aria-readonly', 'true');
      if (column.marked) cell.classList.add('verdict');
      if (column.heating) cell.classList.add('heating');
      cell.tabIndex = -1;
      rowTemplate.append(cell);
    });
  }
  return rowTemplate.cloneNode(true);
}

// A name is held in a span of its own, which a phone's narrow column shows on two lines.
function setCellText(cell, text) {
  if (cell.cellIndex !== layout.nameColumn) {
    cell.textContent = text;
    return;
  }
  const span = document.createElement('span');
  span.textContent = text;
  cell.replaceChildren(span);
}

// An empty cell of the derived column shows the value the row derived, in italics, with what it
// is made of as its title; editing starts from the empty text.
function derivedShown(data, c) {
  return layout.columns[c].derived && data && data.c[c] === '' && data.p !== '';
}

function showCell(cell, data, c) {
  const derived = derivedShown(data, c);
  setCellText(cell, derived ? data.p : data?.c[c] ?? '');
  cell.classList.toggle('derived', derived);
  if (derived) {
    cell.title = data.n;
  } else {
    cell.removeAttribute('title');
  }
}

function paintRow(tr, data, old) {
  if (!old || old.s !== data.s) tr.className = layout.statuses[data.s];
  if (!old || old.h !== data.h) tr.dataset.heating = layout.statuses[data.h] ?? '';
  if (!old || old.m !== data.m) tr.title = data.m;
  if (!old || old.d !== data.d) tr.style.setProperty('--depth', String(data.d));
  for (let c = 0; c < columnCount(); c += 1) {
    const derivedSame = !layout.columns[c].derived || (old && old.p === data.p && old.n === data.n);
    if (old && old.c[c] === data.c[c] && derivedSame) continue;
    if (editing && editing.cell === tr.cells[c]) continue;
    showCell(tr.cells[c], data, c);
  }
}

function rowElement(r) {
  const tr = newRow();
  rowIndex.set(tr, r);
  tr.setAttribute('aria-rowindex', String(r + 2));
  paintRow(tr, rows[r], null);
  if (r === current.row) {
    tr.cells[current.col].tabIndex = 0;
    tr.setAttribute('aria-current', 'true');
  }
  markSelected(tr, r);
  rowElements.set(r, tr);
  return tr;
}

// Rows from..to-1 in the grid: those that stay are left where they are (one may hold the editor),
// those that go are taken out, the new ones put before and after them.
function showRows(from, to) {
  if (editing && (editing.row < from || editing.row >= to)) commitEditing();
  let keptFrom = Math.max(from, shownRows.from);
  let keptTo = Math.min(to, shownRows.to);
  if (keptFrom >= keptTo) {
    keptFrom = from;
    keptTo = from;
  }
  for (const [r, tr] of rowElements) {
    if (r >= keptFrom && r < keptTo) continue;
    // The keyboard stays with the grid when the row that has it scrolls out of sight.
    if (tr.contains(document.activeElement)) grid.focus({ preventScroll: true });
    tr.remove();
    rowElements.delete(r);
  }
  const before = document.createDocumentFragment();
  for (let r = from; r < keptFrom; r += 1) before.append(rowElement(r));
  body.prepend(before);
  const after = document.createDocumentFragment();
  for (let r = keptTo; r < to; r += 1) after.append(rowElement(r));
  body.append(after);
  shownRows = { from, to };
  if (rowHeight === 0 && rowElements.size > 0) rowHeight = rowElements.values().next().value.getBoundingClientRect().height;
  const height = rowHeight || 22;
  topSpacer.rows[0].style.height = `${from * height}px`;
  bottomSpacer.rows[0].style.height = `${(rows.length - to) * height}px`;
}

// The rows in sight of the table's box, and kRowsAround more on either side.
function showRowsInSight() {
  const height = rowHeight || 22;
  const first = Math.floor(scroller.scrollTop / height);
  const count = Math.ceil(scroller.clientHeight / height) + 1;
  showRows(Math.max(0, first - kRowsAround), Math.min(rows.length, first + count + kRowsAround));
}

function forgetRows() {
  body.replaceChildren();
  rowElements.clear();
  shownRows = { from: 0, to: 0 };
}

let scrollFrame = 0;
scroller.addEventListener('scroll', () => {
  scrollFrame ||= requestAnimationFrame(() => {
    scrollFrame = 0;
    showRowsInSight();
  });
});
window.addEventListener('resize', () => { if (!view.hidden) showRowsInSight(); });

// Each showing counted, for a view taken in slices (viewInSlices).
let tablesShown = 0;

// What the module says now: the rows in sight again when rows came or went, else the cells that
// changed.
function showTable(rebuild, view = null, commit = null) {
  tablesShown += 1;
  const shown = view ?? JSON.parse(tableText('vd_table_view') || '{"summary":"","rows":[]}');
  if (rebuild || shown.rows.length !== rows.length) {
    cancelEditing();
    rows = shown.rows;
    forgetRows();
    current = { row: Math.max(0, Math.min(current.row, rows.length - 1)), col: current.col };
    showRowsInSight();
  } else {
    for (const [r, tr] of rowElements) paintRow(tr, shown.rows[r], rows[r]);
    rows = shown.rows;
  }
  $('SummaryLabel').textContent = shown.summary;
  showCurrentRow();
  grid.setAttribute('aria-rowcount', String(rows.length + 1));
  grid.tabIndex = rows.length === 0 ? 0 : -1;
  showFileName(commit);
}

// After a change: the rows it touched alone, as the module tells them (a cell's commit answers
// with them, as with the file's name and modified flag), so that an edit of a long table costs
// what it changed.
function showChangedRows(commit) {
  tablesShown += 1;
  const shown = commit.view;
  if (!shown || shown.rows || shown.count !== rows.length) {
    showTable(false, shown?.rows ? shown : null, commit);
    return;
  }
  for (const [r, data] of shown.changed) {
    const tr = rowElements.get(r);
    if (tr) paintRow(tr, data, rows[r]);
    rows[r] = data;
  }
  $('SummaryLabel').textContent = shown.summary;
  showCurrentRow();
  showFileName(commit);
}

function showFileName(known = null) {
  const name = known ? known.name : tableText('vd_table_file_name');
  const modified = known ? known.modified : tableCall('vd_table_modified') === 1;
  $('TableFileName').textContent = `${name ? `— ${name}` : ''}${modified ? ' *' : ''}`;
}

const cellAt = (row, col) => rowElements.get(row)?.cells[col] ?? null;

// Scrolls the table's box until the row is in sight below the column names, and shows it.
function reveal(row) {
  const height = rowHeight || 22;
  const head = grid.tHead.getBoundingClientRect().height;
  const top = row * height;
  if (scroller.scrollTop > top) scroller.scrollTop = top;
  else if (scroller.scrollTop < head + top + height - scroller.clientHeight) {
    scroller.scrollTop = head + top + height - scroller.clientHeight;
  }
  showRowsInSight();
  if (!rowElements.has(row)) showRows(row, row + 1);
}

// The current row is marked whether the grid has the focus or not (the row commands act on it),
// and its whole name and mark are told above the grid: a phone's narrow column may cut the name,
// and a phone shows no row's title.
function showCurrentRow() {
  const data = rows[current.row];
  $('TableCurrentRow').textContent = data ? [data.c[layout.nameColumn], data.m].filter(Boolean).join(' — ') : '';
}

// The block between the anchor and the current cell, which Delete clears and Ctrl+D fills.
function selectedBlock() {
  const from = anchor ?? current;
  return {
    first: Math.min(from.row, current.row),
    last: Math.max(from.row, current.row),
    left: Math.min(from.col, current.col),
    right: Math.max(from.col, current.col),
  };
}

function markSelected(tr, r) {
  const block = selectedBlock();
  const rowIn = anchor && r >= block.first && r <= block.last;
  for (const cell of tr.cells) {
    const selected = rowIn && cell.cellIndex >= block.left && cell.cellIndex <= block.right;
    if (selected) cell.setAttribute('aria-selected', 'true');
    else cell.removeAttribute('aria-selected');
  }
}

const showSelection = () => { for (const [r, tr] of rowElements) markSelected(tr, r); };

// The current cell: the one that the keyboard reaches, one tab stop for the whole grid.
function moveTo(row, col, focus = true) {
  if (rows.length === 0) return;
  const r = Math.max(0, Math.min(row, rows.length - 1));
  const c = Math.max(0, Math.min(col, columnCount() - 1));
  cellAt(current.row, current.col)?.setAttribute('tabindex', '-1');
  rowElements.get(current.row)?.removeAttribute('aria-current');
  current = { row: r, col: c };
  showCurrentRow();
  if (focus) reveal(r);
  rowElements.get(r)?.setAttribute('aria-current', 'true');
  showSelection();
  const cell = cellAt(r, c);
  if (!cell) return;
  cell.tabIndex = 0;
  if (focus) {
    cell.focus({ preventScroll: true });
    cell.scrollIntoView({ block: 'nearest', inline: 'nearest' });
  }
}

// ---- Editing a cell, as the desktop window's delegate does: a word list takes only its words,
// the other lists offer their items, number cells take keys under their column's rule.

// What the module offers for a cell's editing (PageSectionTable.h); null after a failed call.
const editorOffer = (row, col) => JSON.parse(tableText('vd_table_editor', [row, col]) || 'null');

function editorFor(col, offer, text) {
  if (offer.type === 'words') {
    const select = document.createElement('select');
    select.append(...offer.items.map((item) => new Option(item, item)));
    select.selectedIndex = offer.item;
    return select;
  }
  const input = document.createElement('input');
  input.type = 'text';
  input.autocomplete = 'off';
  input.spellcheck = false;
  if (offer.type === 'list') {
    $('TableCellItems').replaceChildren(...offer.items.map((item) => new Option('', item)));
    input.setAttribute('list', 'TableCellItems');
  }
  if (offer.keys) {
    input.inputMode = 'decimal';
    host.setInputKind(input, layout.keyKinds[col]);
    host.guardTextInput(input);
  } else {
    input.addEventListener('dragover', host.refuseDrop);
    input.addEventListener('drop', host.refuseDrop);
  }
  // A longer field would make the table's file unreadable.
  input.maxLength = layout.fieldLimit;
  input.value = text.slice(0, layout.fieldLimit);
  return input;
}

function startEditing(row, col, typed = null) {
  if (!isInput(col) || host.busy() || !table || opening) return false;
  commitEditing();
  const offer = editorOffer(row, col);
  if (!offer) {
    showError();
    return false;
  }
  moveTo(row, col);
  const cell = cellAt(row, col);
  const editor = editorFor(col, offer, typed ?? rows[row].c[col]);
  editor.setAttribute('aria-label', layout.columns[col].name);
  editor.className = 'cell-editor';
  // What the editor shows before any key: an input cannot show a line break, so a commit of
  // that text unchanged would silently change a name read from a file.
  const shown = typed == null ? editor.value : null;
  editing = { row, col, cell, editor, keys: offer.keys, shown };
  cell.replaceChildren(editor);
  editor.addEventListener('keydown', onEditorKey);
  editor.addEventListener('blur', () => { if (editing?.editor === editor) commitEditing(); });
  if (editor.tagName === 'SELECT') followPicks(editor);
  editor.focus();
  if (typed == null && editor.select) editor.select();
  return true;
}

// A word list's arrows step through its words as typing changes a text editor: Enter commits,
// Escape gives the cell back. A word picked from its opened list (the pointer, a tap, or Enter
// in the list) is the user's choice made: it is committed at once and the editing ends.
function followPicks(select) {
  let keyed = false;
  select.addEventListener('keydown', () => {
    keyed = true;
    setTimeout(() => { keyed = false; });
  });
  select.addEventListener('keyup', () => { keyed = false; });
  select.addEventListener('change', () => {
    if (keyed || editing?.editor !== select) return;
    const { col } = editing;
    commitEditing();
    moveTo(current.row, col);
  });
}

// The editor's text into the cell; the table is computed again when it changed.
function commitEditing() {
  if (!editing) return;
  const { row, col, cell, editor, shown } = editing;
  const text = editor.tagName === 'SELECT'
    ? (editor.selectedIndex < 0 ? null : editor.value)
    : editor.value;
  editing = null;
  showCell(cell, rows[row], col);
  if (text != null && text !== shown) setCell(row, col, text);
  syncIfWaiting();
}

function cancelEditing() {
  if (!editing) return;
  const { row, col, cell } = editing;
  editing = null;
  showCell(cell, rows[row], col);
  syncIfWaiting();
}

// Each change is a user-timing measure "voltdrop:table-edit" up to the next paint, for the
// benchmark and the browser's performance panel. A row given another feeder is shown under it,
// and the current cell goes with it.
function setCell(row, col, text) {
  const start = performance.now();
  const commit = editCall('vd_table_set', [row, col, text]);
  if (commit?.changed === -1) showError();
  if (commit?.changed !== 1) return;
  showChangedRows(commit);
  if (commit.place !== row && current.row === row) moveTo(commit.place, current.col, false);
  requestAnimationFrame(() => performance.measure('voltdrop:table-edit', { start }));
  keepRows();
}

// The next or previous input cell, past the results, from the end of a row to the next.
function inputCellAfter(row, col, step) {
  if (!layout.columns.some((column) => column.input >= 0)) return null;
  let r = row;
  let c = col;
  do {
    c += step;
    if (c >= columnCount()) {
      r += 1;
      c = 0;
    } else if (c < 0) {
      r -= 1;
      c = columnCount() - 1;
    }
  } while (!isInput(c));
  return r >= 0 && r < rows.length ? { row: r, col: c } : null;
}

function onEditorKey(event) {
  const { row, col } = editing ?? {};
  switch (event.key) {
    case 'Enter':
      event.preventDefault();
      commitEditing();
      moveTo(current.row, col);
      return;
    case 'Escape':
      event.preventDefault();
      event.stopPropagation();
      cancelEditing();
      moveTo(row, col);
      return;
    case 'Tab': {
      event.preventDefault();
      commitEditing();
      const next = inputCellAfter(current.row, col, event.shiftKey ? -1 : 1);
      if (next) startEditing(next.row, next.col);
      else moveTo(current.row, col);
      return;
    }
    default:
      break;
  }
  if (commandFor(event)) return; // the view's commands, below
  if (editing?.keys) host.onKeyDown(event);
}

// A key typed on a cell that is not being edited starts its editing with that key alone, under
// the cell's rule: a refused key starts nothing.
function typeIntoCell(event) {
  const { row, col } = current;
  if (!isInput(col)) return;
  const offer = editorOffer(row, col);
  if (!offer) return;
  if (offer.type === 'words') {
    startEditing(row, col);
    return;
  }
  if (!offer.keys) {
    startEditing(row, col, event.key);
    return;
  }
  const outcome = host.keyOutcome(layout.keyKinds[col], event, '');
  if (outcome == null || outcome === 0) return;
  startEditing(row, col, outcome < 0 ? event.key : String.fromCharCode(outcome & 0xff));
}

function onGridKey(event) {
  if (editing || event.target.closest('.cell-editor')) return;
  if (commandFor(event) || rows.length === 0) return;
  const { row, col } = current;
  const control = event.ctrlKey || event.metaKey;
  const moves = {
    ArrowUp: [row - 1, col],
    ArrowDown: [row + 1, col],
    ArrowLeft: [row, col - 1],
    ArrowRight: [row, col + 1],
    Home: control ? [0, 0] : [row, 0],
    End: control ? [rows.length - 1, columnCount() - 1] : [row, columnCount() - 1],
    PageUp: [row - kPageRows, col],
    PageDown: [row + kPageRows, col],
  };
  if (event.key in moves && !event.altKey) {
    event.preventDefault();
    // Shift with the arrows selects a block from where it started.
    if (event.shiftKey && event.key.startsWith('Arrow')) anchor ??= { ...current };
    else anchor = null;
    moveTo(...moves[event.key]);
    return;
  }
  if (event.key === 'Enter' || event.key === 'F2') {
    event.preventDefault();
    startEditing(row, col);
    return;
  }
  if (event.key === 'Backspace') {
    event.preventDefault();
    if (isInput(col) && !control) startEditing(row, col, '');
    return;
  }
  if ([...event.key].length === 1 && !control && !event.altKey) {
    event.preventDefault();
    typeIntoCell(event);
  }
}

grid.addEventListener('keydown', onGridKey);

// A click makes a cell current; a click on the current cell or a double click edits it.
grid.addEventListener('click', (event) => {
  const cell = event.target.closest('td, th[scope=row]');
  if (!cell || cell.contains(editing?.editor ?? null)) return;
  const row = rowIndex.get(cell.parentElement);
  const col = cell.cellIndex;
  const again = row === current.row && col === current.col && document.activeElement === cell;
  anchor = null;
  moveTo(row, col);
  if (again) startEditing(row, col);
});
grid.addEventListener('dblclick', (event) => {
  const cell = event.target.closest('td, th[scope=row]');
  if (cell && !cell.contains(editing?.editor ?? null)) {
    startEditing(rowIndex.get(cell.parentElement), cell.cellIndex);
  }
});

// ---- Commands: the buttons of the toolbars and their keys (aria-keyshortcuts).

// A button's keys: one or more shortcuts, a blank between them.
function shortcutsOf(button) {
  return button.getAttribute('aria-keyshortcuts').split(' ').map((shortcut) => {
    const parts = shortcut.split('+');
    const key = parts.pop();
    return {
      ctrl: parts.includes('Control'),
      alt: parts.includes('Alt'),
      shift: parts.includes('Shift'),
      // Letters by their place on the keyboard, whatever the layout types there.
      matches: (event) => (key.length === 1 ? event.code === `Key${key}` : event.key === key),
    };
  });
}

// The commands whose keys a text field keeps for its own text (a cell's editor, the limit box:
// undoing what was typed there, deleting a letter); from the grid they act on the table.
const kGridCommands = new Set(['UndoItem', 'RedoItem', 'ClearItem', 'FillItem']);

const commands = new Map();

function command(id, handler) {
  const button = $(id);
  const shortcuts = shortcutsOf(button);
  const run = async () => {
    if (host.busy() || !table || opening) return;
    commitEditing();
    await handler();
  };
  commands.set(id, { shortcuts, run });
  button.addEventListener('click', run);
}

// The command a key press asks for, started; false for a key of no command.
function commandFor(event) {
  const inText = editing || event.target.closest?.('input, select, textarea');
  for (const [id, { shortcuts, run }] of commands) {
    if (inText && kGridCommands.has(id)) continue;
    if (shortcuts.some((shortcut) => shortcut.ctrl === (event.ctrlKey || event.metaKey)
      && shortcut.alt === event.altKey && shortcut.shift === event.shiftKey && shortcut.matches(event))) {
      event.preventDefault();
      event.stopPropagation();
      run();
      return true;
    }
  }
  return false;
}

// Tab goes round the view: its close button, each toolbar (one stop, the arrows along it), the
// limit and the grid, whose stop is its current cell wherever the grid is scrolled.
const viewStops = () => [...host.viewStops(view).filter((el) => !grid.contains(el)), grid];

function landOn(stop) {
  if (stop === grid && rows.length > 0) moveTo(current.row, current.col);
  else host.focusStop(stop);
}

for (const bar of view.querySelectorAll('.table-commands')) {
  const buttons = [...bar.querySelectorAll('button')];
  const stopAt = (stop) => buttons.forEach((button) => { button.tabIndex = button === stop ? 0 : -1; });
  stopAt(buttons[0]);
  bar.addEventListener('focusin', (event) => { if (buttons.includes(event.target)) stopAt(event.target); });
  bar.addEventListener('keydown', (event) => {
    const at = buttons.indexOf(event.target);
    if (at < 0 || event.ctrlKey || event.altKey || event.metaKey || event.shiftKey) return;
    const to = { ArrowRight: at + 1, ArrowDown: at + 1, ArrowLeft: at - 1, ArrowUp: at - 1, Home: 0, End: -1 }[event.key];
    if (to === undefined) return;
    event.preventDefault();
    buttons[(to + buttons.length) % buttons.length].focus();
  });
}

view.addEventListener('keydown', (event) => {
  if (event.defaultPrevented) return;
  const from = grid.contains(event.target) ? grid : event.target;
  if (host.viewKey(event, { stops: viewStops, from, land: landOn })) return;
  if (commandFor(event)) return;
  if (event.key === 'Escape' && !editing) {
    event.preventDefault();
    closeView();
  }
});

function closeView() {
  commitEditing();
  view.hidden = true;
  host.focusMain();
}

// A new row takes the main view's inputs, so that a section computed there goes into the table
// at once; it comes after the current row, its name ready to be typed over.
function addRow(fed) {
  const main = host.mainInputs();
  const commit = editCall('vd_table_add', [rows.length > 0 ? current.row : -1, fed ? 1 : 0,
    ...main.texts, main.material, main.connection, main.ac ? 1 : 0]);
  if (commit?.changed !== 1) {
    if (commit) showError();
    return;
  }
  current = { row: commit.at, col: layout.nameColumn };
  showTable(true, commit.view?.rows ? commit.view : null, commit);
  keepRows();
  startEditing(commit.at, layout.nameColumn);
}

async function deleteRow() {
  if (rows.length === 0) return;
  const { row, col } = current;
  const question = tableText('vd_table_delete_question', [row]);
  if (question && !(await host.messageBox(question, 0, 1, true))) {
    moveTo(row, col);
    return;
  }
  const commit = editCall('vd_table_delete', [row]);
  if (commit?.changed !== 1) {
    await showError();
    return;
  }
  showTable(true, commit.view?.rows ? commit.view : null, commit);
  keepRows();
  if (rows.length > 0) moveTo(Math.min(row, rows.length - 1), col);
  else grid.focus();
}

// Up or down among the rows fed from the same row, with the rows below it; nothing past the
// first or the last of them.
function moveRow(step) {
  if (rows.length === 0) return;
  const { row, col } = current;
  const commit = editCall('vd_table_move', [row, step]);
  if (commit?.changed === -1) showError();
  if (commit?.changed !== 1) return;
  current = { row: commit.place, col };
  showTable(true, commit.view?.rows ? commit.view : null, commit);
  keepRows();
  moveTo(commit.place, col);
}

// A step of the table's history, or an edit of several cells: what it changed shown and kept.
function showStep(commit) {
  if (commit?.changed === -1) {
    showError();
    return;
  }
  if (commit?.changed !== 1) return;
  showChangedRows(commit);
  keepRows();
  moveTo(current.row, current.col);
}

function historyStep(name) {
  anchor = null;
  showStep(editCall(name));
}

function editBlock(name) {
  if (rows.length === 0) return;
  const { first, last, left, right } = selectedBlock();
  showStep(editCall(name, [first, last, left, right]));
}

// A spreadsheet's block from the clipboard over the cells from the current one; a cell that
// refuses it is told, and nothing is pasted. The browser hands the clipboard to its paste alone.
grid.addEventListener('paste', async (event) => {
  if (editing || event.target.closest('.cell-editor') || host.busy() || !table || opening) return;
  event.preventDefault();
  if (rows.length === 0) return;
  const commit = editCall('vd_table_paste', [current.row, current.col,
    event.clipboardData.getData('text/plain')]);
  if (commit == null) return;
  if (commit.refusal) {
    await host.messageBox(commit.refusal, 1, 0, true);
    moveTo(current.row, current.col);
    return;
  }
  anchor = null;
  if (commit.changed === 1) showChangedRows(commit);
  else showTable(false);
  keepRows();
  moveTo(current.row, current.col);
});

// The row into the main view, whose request then runs there, and the check window follows it.
async function toMainView() {
  if (rows.length === 0) return;
  const inputs = tableText('vd_table_main_inputs', [current.row]);
  if (!inputs) {
    await showError();
    return;
  }
  await host.putIntoMain(JSON.parse(inputs));
}

// Save as: the CSV of the command, downloaded under the table's name. Its bytes are copied out
// of the module's memory as they are: a text would lose the byte order mark that tells a
// spreadsheet UTF-8.
function saveAs() {
  const at = tableCall('vd_table_write_csv');
  if (!at) {
    if (at === 0) showError();
    return;
  }
  const csv = table.HEAPU8.slice(at, at + tableCall('vd_table_returned_size'));
  const name = tableText('vd_table_file_name') || host.pageTexts.tableFile;
  host.download(csv, name, 'text/csv;charset=utf-8');
  tableCall('vd_table_saved', [name]);
  keepRows();
  showFileName();
}

// Unsaved changes are asked about before another table replaces them.
async function settleChanges() {
  if (tableCall('vd_table_modified') === 1
    && await host.messageBox(host.pageTexts.tableSaveQuestion, 0, 1, true)) {
    saveAs();
  }
}

async function openClick() {
  await settleChanges();
  $('OpenTable').click();
}

// A new table: empty, of no file, kept in the storage as any change is.
async function newTable() {
  await settleChanges();
  if (tableCall('vd_table_new') !== 1) {
    await showError();
    return;
  }
  current = { row: 0, col: 0 };
  showTable(true);
  keepRows();
  flushKeep();
  grid.focus();
}

// ---- Opening a file, in steps with a paint between them, so that a long table shows how far it
// got and the page answers meanwhile: its rows read, computed, laid out, kept.

const kOpeningSteps = 4;
const progress = $('TableProgress');

function showProgress(step, name = '') {
  progress.hidden = step == null;
  view.setAttribute('aria-busy', String(step != null));
  if (step == null) return;
  const bar = $('TableProgressBar');
  bar.max = kOpeningSteps;
  bar.value = step;
  if (name) progress.dataset.file = name;
  const steps = host.pageTexts.tableSteps.split('|');
  $('TableProgressText').textContent = `${host.pageTexts.tableOpening}${progress.dataset.file}: ${steps[step]}…`;
}

// The rows' passes of one slice of an opened table's computation (each row counts once in each
// of its four passes): under 100 ms where the request's pass is slowest.
const kOpeningSlice = 10000;

// After the next paint of the page.
const painted = () => new Promise((resolve) => {
  requestAnimationFrame(() => setTimeout(resolve, 0));
});

// The file's bytes read by the module, through its memory: any bytes pass.
function readBytes(bytes, name) {
  return withBytes([bytes], (place) => tableText('vd_table_read', [...place, name]));
}

async function openFile(file) {
  // Past the bound the module refuses the file; it need not hold the rest of it for that.
  const bytes = new Uint8Array(await file.slice(0, layout.maxTableBytes + 1).arrayBuffer());
  if (!table) return;
  const step = async (at) => {
    showProgress(at, file.name);
    await painted();
    return table != null;
  };
  if (!(await step(0))) return;
  const refusal = readBytes(bytes, file.name);
  if (refusal) {
    showProgress(null);
    await host.messageBox(refusal, 1, 0, true);
    return;
  }
  if (!(await step(1))) return;
  // The rows are computed a slice at a time, with a paint between slices, so that the page
  // answers meanwhile.
  let left;
  while ((left = tableCall('vd_table_take_read', [kOpeningSlice])) === 1) {
    await painted();
    if (!table) return;
  }
  if (left !== 0) {
    showProgress(null);
    if (left === -1) await host.errorBox(tableText('vd_table_error'), true);
    return;
  }
  if (!(await step(2))) return;
  const shown = await viewInSlices();
  if (!shown) return;
  current = { row: 0, col: 0 };
  showTable(true, shown);
  if (!(await step(3))) return;
  await keepInSlices();
}

// The rows of the view taken a slice at a time, with a paint between slices: a long table's
// text, and its parse, in one go would hold the page for most of a second. The table shown
// meanwhile (a new precision or limit) may have changed any row: they are taken again from the
// first. Null when the module is gone.
const kViewSlice = 10000;

async function viewInSlices() {
  const shown = { summary: '', rows: [] };
  const shownBefore = tablesShown;
  for (let first = 0; ; first += kViewSlice) {
    const part = JSON.parse(tableText('vd_table_view_rows', [first, kViewSlice]) || 'null');
    if (!part) return null;
    shown.summary = part.summary;
    for (const row of part.rows) shown.rows.push(row);
    if (part.rows.length < kViewSlice) return shown;
    await painted();
    if (!table) return null;
    if (tablesShown !== shownBefore) return viewInSlices();
  }
}

// The rows' bytes written a slice at a time with a paint between slices, then held and kept as
// flushKeep holds and keeps them. Leaving the page meanwhile keeps them at once (flushKeep), and
// the slices' bytes are dropped then.
const kKeepSlice = 10000;

async function keepInSlices() {
  unkept = true;
  keepPending = true;
  let left;
  let sliced = false;
  while ((left = tableCall('vd_table_write_rows_step', [kKeepSlice])) === 1) {
    sliced = true;
    await painted();
    if (!table || !keepPending) return;
  }
  if (left !== 0) {
    keepPending = false;
    return;
  }
  // The last slice's writing apart from the bytes' copying; a short table's in the same task.
  if (sliced) {
    await painted();
    if (!table || !keepPending) return;
  }
  const rows = returnedBytes(tableCall('vd_table_written_rows'));
  const settings = rows && returnedBytes(tableCall('vd_table_settings'));
  const modified = tableCall('vd_table_modified') === 1;
  if (!settings) {
    keepPending = false;
    return;
  }
  const rowsText = await textInSlices(rows);
  if (!table || !keepPending) return;
  keepPending = false;
  held = { rows, settings, modified, rowsText };
  syncTable();
}

// The bytes as the storage holds them (host.bytesToText), a slice at a time with a paint between
// slices; null when the slices' keeping was overtaken meanwhile (see keepInSlices).
const kTextSlice = 1 << 21;

async function textInSlices(bytes) {
  const parts = [];
  for (let at = 0; at < bytes.length; at += kTextSlice) {
    if (at > 0) await painted();
    if (!table || !keepPending) return null;
    parts.push(host.bytesToText(bytes.subarray(at, at + kTextSlice)));
  }
  return parts.join('');
}

async function openChosen(file) {
  if (!file || !table || opening) return;
  opening = true;
  try {
    await openFile(file);
  } finally {
    opening = false;
    showProgress(null);
  }
  if (table && rows.length > 0) moveTo(0, 0);
  bringGridIntoView();
  syncIfWaiting();
}

$('OpenTable').addEventListener('change', (event) => {
  const [file] = event.target.files;
  event.target.value = '';
  openChosen(file);
});

// A file dragged from the system onto the view opens as one chosen with the open command; the
// cells' editors refuse drops of their own.
view.addEventListener('dragover', (event) => {
  if (event.defaultPrevented || !event.dataTransfer?.types.includes('Files')) return;
  event.preventDefault();
  event.dataTransfer.dropEffect = 'copy';
});
view.addEventListener('drop', async (event) => {
  const [file] = event.dataTransfer?.files ?? [];
  if (event.defaultPrevented || !file) return;
  event.preventDefault();
  if (host.busy() || !table || opening) return;
  commitEditing();
  await settleChanges();
  await openChosen(file);
});

// The browser prints the table with its verdicts, on A4 landscape (the print rules of the style
// sheet), between the report's heading and closing lines: alone from the view's print command,
// and after the main view in a print of the page while the view is open.
function layTablePrint() {
  commitEditing();
  const report = JSON.parse(tableText('vd_table_report') || '{}');
  const head = $('TablePrintHead');
  const title = document.createElement('h1');
  title.textContent = report.title ?? '';
  head.replaceChildren(title, ...[report.file, report.settings].filter(Boolean).map((line) => {
    const p = document.createElement('p');
    p.textContent = line;
    return p;
  }));
  // The notes under the table (a figure taken by analogy), then the model's line.
  $('TablePrintModel').replaceChildren(...[report.notes, report.model].filter(Boolean).map((line) => {
    const p = document.createElement('p');
    p.textContent = line;
    return p;
  }));
  // Every row, for once: the grid holds those in sight alone.
  showRows(0, rows.length);
}

function clearTablePrint() {
  $('TablePrintHead').replaceChildren();
  $('TablePrintModel').replaceChildren();
  showRowsInSight();
}

printPart('table', { lay: layTablePrint, clear: clearTablePrint, shown: () => !view.hidden && table != null });

command('NewItem', newTable);
command('OpenItem', openClick);
command('SaveAsItem', saveAs);
command('CopyItem', () => host.copyText(tableText('vd_table_tsv')));
command('PrintItem', () => printAlone('table'));
command('CloseItem', closeView);
command('AddItem', () => addRow(false));
command('AddFedItem', () => addRow(true));
command('DeleteItem', deleteRow);
command('UndoItem', () => historyStep('vd_table_undo'));
command('RedoItem', () => historyStep('vd_table_redo'));
command('ClearItem', () => editBlock('vd_table_clear'));
command('FillItem', () => editBlock('vd_table_fill'));
command('UpItem', () => moveRow(-1));
command('DownItem', () => moveRow(1));
command('ToMainItem', toMainView);
view.querySelector('.caption .close').addEventListener('click', closeView);

// ---- The allowed drop of rows that give none: typed under the check window's limit rule,
// taken by Enter, by leaving the box or by an item picked from its list.

let refusingLimit = false;

async function commitLimit() {
  const typed = limitBox.value;
  // The refusal's box takes the focus from the box, which ends its typing once more.
  if (refusingLimit || host.busy() || !table || typed === tableText('vd_table_limit_text')) return;
  const refusal = tableText('vd_table_limit', [typed]);
  if (refusal) {
    refusingLimit = true;
    try {
      await host.messageBox(refusal, 1, 0, true);
    } finally {
      refusingLimit = false;
    }
    limitBox.value = tableText('vd_table_limit_text');
    limitBox.focus();
    limitBox.select();
    return;
  }
  keepRows();
  flushKeep();
  showTable(false);
}

limitBox.addEventListener('keydown', (event) => {
  if (event.key === 'Enter') {
    event.preventDefault();
    commitLimit();
    return;
  }
  // Escape closes the view and drops a limit typed but not taken, as the check window does.
  if (event.key === 'Escape') limitBox.value = tableText('vd_table_limit_text');
  else if (!commandFor(event)) host.onKeyDown(event);
});
limitBox.addEventListener('change', commitLimit);
limitBox.addEventListener('input', (event) => {
  if (event.inputType === 'insertReplacementText') commitLimit();
});

// ---- The laying and the medium's temperature of rows that give none, beside the limit: the
// laying taken as it is picked, the temperature as the limit is.

function showDefaults() {
  limitBox.value = tableText('vd_table_limit_text');
  layingBox.selectedIndex = tableCall('vd_table_laying_item') ?? 0;
  ambientBox.value = tableText('vd_table_ambient_text');
}

// A change of a default: kept at once, and the table shown computed with it.
function defaultChanged() {
  keepRows();
  flushKeep();
  showTable(false);
}

layingBox.addEventListener('change', () => {
  // A pick while a command runs is dropped, as a key would be.
  const changed = host.busy() ? 0 : tableCall('vd_table_laying', [layingBox.selectedIndex]);
  if (changed === -1) showError();
  if (changed === 1) defaultChanged();
  else layingBox.selectedIndex = tableCall('vd_table_laying_item') ?? 0;
});

let refusingAmbient = false;

async function commitAmbient() {
  const typed = ambientBox.value;
  if (refusingAmbient || host.busy() || !table || typed === tableText('vd_table_ambient_text')) return;
  const refusal = tableText('vd_table_ambient', [typed]);
  if (refusal) {
    refusingAmbient = true;
    try {
      await host.messageBox(refusal, 1, 0, true);
    } finally {
      refusingAmbient = false;
    }
    ambientBox.value = tableText('vd_table_ambient_text');
    ambientBox.focus();
    ambientBox.select();
    return;
  }
  // "05" reads as 5 and shows so.
  ambientBox.value = tableText('vd_table_ambient_text');
  defaultChanged();
}

ambientBox.addEventListener('keydown', (event) => {
  if (event.key === 'Enter') {
    event.preventDefault();
    commitAmbient();
    return;
  }
  // Escape closes the view and drops a temperature typed but not taken, as with the limit.
  if (event.key === 'Escape') ambientBox.value = tableText('vd_table_ambient_text');
  else if (!commandFor(event)) host.onKeyDown(event);
});
ambientBox.addEventListener('change', commitAmbient);

// ---- Opening the view.

async function openView() {
  if (!table) {
    loading ??= loadTable().finally(() => { loading = null; });
    let damaged = false;
    try {
      damaged = await loading;
    } catch (error) {
      // Its files come when the view first opens (the service worker stores them then): without
      // the network then, they are not there yet.
      console.error('voltdrop: the table module cannot start', error);
      await host.errorBox(error instanceof Event ? host.pageTexts.tableUnreachable : host.pageTexts.moduleLost, true);
      return;
    }
    if (damaged) host.notice(host.pageTexts.tableDamaged);
    layout = JSON.parse(tableText('vd_table_columns') || 'null') ?? layout;
    grid.style.setProperty('--indent-step', String(layout.indentStep));
    for (const spacer of [topSpacer, bottomSpacer]) spacer.rows[0].cells[0].colSpan = columnCount();
    host.setInputKind(limitBox, layout.limitKeyKind);
    host.setInputKind(ambientBox, layout.ambientKeyKind);
    layingBox.replaceChildren(...layout.layingItems.map((item) => new Option(item, item)));
    showHead();
  } else {
    tableCall('vd_table_precision', [host.precision()]);
  }
  showDefaults();
  showTable(true);
  const opening = view.hidden;
  view.hidden = false;
  if (opening) view.scrollIntoView({ block: 'start' });
  if (rows.length > 0) moveTo(current.row, current.col);
  else grid.focus();
  bringGridIntoView();
}

// The grid's box whole on the screen (on a phone, the view's toolbars above it scroll away).
function bringGridIntoView() {
  scroller.scrollIntoView({ block: 'nearest' });
}

// `shell` is the page's side that this view uses: the main module's calls and key rules, the
// main view's inputs, the boxes, the storage.
export function initSectionTable(shell) {
  host = shell;
  host.guardTextInput(limitBox);
  host.guardTextInput(ambientBox);
  return { open: openView, followPrecision };
}

// The results are the main view's texts: a new precision there shows in the table at once.
function followPrecision() {
  if (!table) return;
  tableCall('vd_table_precision', [host.precision()]);
  if (!view.hidden) showTable(false);
}
