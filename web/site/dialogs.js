// The platform's modal boxes as one in-page dialog: message boxes (Warning or Error, with "OK" or
// "Yes" and "No"), the input box and the default error display. The views the page adds to the
// main window (the check, the table) speak Russian in theirs ("own" boxes); the main window's
// stay as they are. The dialog is modal, so the page
// behind it takes no input; Tab and Shift+Tab go round its controls and never leave it. Enter presses the default button,
// Escape answers as closing the box does on the desktop: No, OK, or Cancel.

const dialog = document.getElementById('MessageBox');
const title = document.getElementById('MessageBox-title');
const text = document.getElementById('MessageBox-text');
const field = dialog.querySelector('.box-field');
const prompt = document.getElementById('MessageBox-prompt');
const input = document.getElementById('MessageBox-input');
const icon = dialog.querySelector('.box-icon');
const buttonRow = dialog.querySelector('.box-buttons');

// The texts that the build wrote into the page from the common table of both shells.
export const pageTexts = JSON.parse(document.getElementById('PageTexts').textContent);
const kApplicationTitle = pageTexts.appTitle;
// Captions and buttons [caption, access key]: the main window's, then the added views', as the
// build wrote them from the words of both shells' boxes ("&" before the access key).
const button = (word) => {
  const at = word.indexOf('&');
  return [word.replace('&', ''), (at < 0 ? word[0] : word[at + 1]).toLowerCase()];
};
const boxWords = (text) => {
  const [warning, error, ok, yes, no] = text.split('|');
  return { warning, error, yes: button(yes), no: button(no), ok };
};
const kWords = [boxWords(pageTexts.mainBox), boxWords(pageTexts.ownBox)];
// The module's figures that the build wrote into the page (PageRules.h); here the platform's box
// types and buttons by the numbers the module gives them.
export const pageRules = JSON.parse(document.getElementById('PageRules').textContent);
const { boxTypes, boxButtons } = pageRules;

// A message box shows \r as a line break.
const lines = (message) => message.replaceAll('\r', '\n');

let queue = Promise.resolve();

// Escape is answered by the box's own key handling, never by the browser closing it unanswered.
dialog.addEventListener('cancel', (event) => event.preventDefault());

// Opens the dialog with the buttons given as [caption, answer, accessKey] and resolves with the
// answer of the one pressed; `escape` is the answer of Escape. Boxes wait for each other.
function open({ caption, kind, message, buttons, escape, withField, offered }) {
  const shown = queue.then(() => new Promise((resolve) => {
    const opener = document.activeElement;
    title.textContent = caption;
    icon.dataset.kind = kind;
    text.textContent = lines(message);
    text.hidden = withField;
    field.hidden = !withField;
    if (withField) {
      prompt.textContent = lines(message);
      input.value = offered;
    }
    buttonRow.replaceChildren(...buttons.map(([label, answer, key]) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = label;
      if (key) button.setAttribute('aria-keyshortcuts', key.toUpperCase());
      button.addEventListener('click', () => finish(answer));
      return button;
    }));
    const byKey = new Map(buttons.filter(([, , key]) => key).map(([, answer, key]) => [key, answer]));
    function onKey(event) {
      if (event.key === 'Tab') {
        event.preventDefault();
        cycleFocus(event.shiftKey ? -1 : 1);
      } else if (event.key === 'Escape') {
        event.preventDefault();
        finish(escape);
      } else if (event.key === 'Enter' && event.target.tagName !== 'BUTTON') {
        event.preventDefault();
        finish(buttons[0][1]);
      } else if (!withField && byKey.has(event.key.toLowerCase()) && !event.ctrlKey) {
        event.preventDefault();
        finish(byKey.get(event.key.toLowerCase()));
      }
    }
    // The focus goes round the box's own controls for as long as it is open.
    function cycleFocus(step) {
      const stops = [...(withField ? [input] : []), ...buttonRow.querySelectorAll('button')];
      const at = stops.indexOf(document.activeElement);
      const next = at < 0 ? (step > 0 ? 0 : stops.length - 1) : (at + step + stops.length) % stops.length;
      stops[next].focus();
      if (stops[next] === input) input.select();
    }
    function finish(answer) {
      dialog.removeEventListener('keydown', onKey);
      dialog.close();
      const result = answer === 'field' ? input.value : answer;
      if (opener && opener.isConnected && typeof opener.focus === 'function') opener.focus();
      resolve(result);
    }
    dialog.addEventListener('keydown', onKey);
    dialog.showModal();
    if (withField) {
      input.focus();
      input.select();
    } else {
      buttonRow.firstElementChild.focus();
    }
  }));
  queue = shown.catch(() => {});
  return shown;
}

// A 'warning' or an 'error' box with "OK" or "Yes" and "No". True when Yes was chosen. `own`: a
// box of a view the page added.
function kindBox(message, kind, yesNo, own) {
  const words = kWords[own ? 1 : 0];
  return open({
    caption: words[kind],
    kind,
    message,
    buttons: yesNo ? [[words.yes[0], true, words.yes[1]], [words.no[0], false, words.no[1]]]
      : [[words.ok, false]],
    escape: false,
    withField: false,
  });
}

// The module's box: its type (any but a warning is an error) and buttons by their numbers.
export function messageBox(message, type, buttons, own = false) {
  const kind = boxTypes[type] === 'warning' ? 'warning' : 'error';
  return kindBox(message, kind, boxButtons[buttons] === 'yesNo', own);
}

// The page's own notice in the main window's words: a warning with "OK".
export const noticeBox = (message) => kindBox(message, 'warning', false, false);

// The answer, or the offered text when cancelled.
export function inputBox(caption, message, offered) {
  return open({
    caption,
    kind: 'none',
    message,
    buttons: [['OK', 'field'], ['Cancel', offered]],
    escape: offered,
    withField: true,
    offered,
  });
}

export function errorBox(message, own = false) {
  return open({
    caption: kApplicationTitle,
    kind: 'stop',
    message,
    buttons: [[kWords[own ? 1 : 0].ok, undefined]],
    escape: undefined,
    withField: false,
  });
}
