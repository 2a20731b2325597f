// What a print of the page shows. A print the page's own commands ask for shows one part alone
// (the check's report, the table of sections); any other print (the browser's Ctrl+P or its menu)
// shows the page as it is on screen. Each part is laid out when the browser starts the print
// ("beforeprint", which every way of printing sends, the PDF of a headless browser too) from what
// the page holds then, and taken away when it ends, so that no print shows an earlier one.
// The style sheet's print rules read the part from the body's data-printing.

const parts = new Map(); // name -> { lay, clear, shown }
let asked = null;
let laid = [];

// `lay` puts the part's print into the page, `clear` takes it away; `shown` says whether the part
// is on screen, and so in a print of the page.
export function printPart(name, { lay, clear = () => {}, shown = () => true }) {
  parts.set(name, { lay, clear, shown });
}

// Prints the part alone, through the browser's print dialog.
export function printAlone(name) {
  asked = name;
  window.print();
}

function clearLaid() {
  for (const part of laid) part.clear();
  laid = [];
  delete document.body.dataset.printing;
}

window.addEventListener('beforeprint', () => {
  // A browser that ended the last print without saying so leaves its parts till now.
  clearLaid();
  const name = asked && parts.has(asked) ? asked : 'page';
  asked = null;
  document.body.dataset.printing = name;
  laid = name === 'page' ? [...parts.values()].filter((part) => part.shown()) : [parts.get(name)];
  for (const part of laid) part.lay();
});
window.addEventListener('afterprint', clearLaid);
