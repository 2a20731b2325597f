#pragma once

#include <memory>

class QTranslator;

namespace vd {

// Qt's own dialogs (choosing a file, printing, the print preview and its page setup) in Russian
// for as long as an object of this class lives. Qt asks a translator for each text of those
// dialogs by its context and English source text; this one knows them from its own table (Qt's
// Russian catalogue is an extra package, and installed for the whole program it would turn the
// main window's context menus Russian too), and answers nothing for any other text. It is
// installed only while the added windows' dialogs are open, so the main window, whose boxes keep
// the platform's words, never meets it. A dialog of the desktop itself (a native one) speaks
// the desktop's language and is left as it is. Scopes nest.
class TRussianQtDialogs {
 public:
  TRussianQtDialogs();
  ~TRussianQtDialogs();
  TRussianQtDialogs(const TRussianQtDialogs&) = delete;
  TRussianQtDialogs& operator=(const TRussianQtDialogs&) = delete;

 private:
  std::unique_ptr<QTranslator> translator_;
};

}  // namespace vd
