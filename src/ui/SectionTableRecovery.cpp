#include "ui/SectionTableRecovery.h"

#include <QGuiApplication>
#include <optional>
#include <string>

#include "platform/qt/Application.h"
#include "platform/qt/EndRequests.h"
#include "settings/SectionTableRecovery.h"
#include "table/file/TableFileError.h"
#include "table/file/TableReader.h"
#include "texts/WindowTexts.h"
#include "ui/OwnBoxes.h"
#include "ui/SectionTableStart.h"
#include "ui/SectionTableWindow.h"

namespace vd {

namespace {

void KeepChanges() {
  if (SectionTableWindow != nullptr) SectionTableWindow->KeepUnsavedChanges();
}

std::string RecoveryQuestion(const std::string& fileName) {
  const auto& parts = texts::kSectionTableRecoveryQuestion;
  std::string question = parts[0];
  if (!fileName.empty()) question += parts[1] + fileName + parts[2];
  return question + parts[3];
}

}  // namespace

void KeepSectionTableAtTheSystemsEnd(QObject& owner) {
  WatchEndRequests(owner, [] {
    KeepChanges();
    Application->Terminate();
  });
#if QT_CONFIG(sessionmanager)
  // The session goes on when the user cancels the logout; the copy goes with the next save.
  QObject::connect(Application, &QGuiApplication::commitDataRequest, &owner,
                   Guarded([] { KeepChanges(); }));
#endif
}

void OfferKeptSectionTable() {
  const std::optional<TSectionTableRecovery> kept = LoadSectionTableRecovery();
  if (!kept) return;
  const TModalResult answer = OwnBox(RecoveryQuestion(kept->FileName), TMsgDlgType::mtWarning,
                                     TMsgDlgButtons::mbYesNo, -1, -1);
  if (answer == TModalResult::mrNo) RemoveSectionTableRecovery();
  if (answer != TModalResult::mrYes) return;
  TSectionTable table;
  try {
    table = ReadSectionTable(kept->Csv);
  } catch (const ETableFileError& error) {
    OwnBox(std::string(kSectionTableRecoveryFile) + ": " + error.what(), TMsgDlgType::mtError,
           TMsgDlgButtons::mbOK, -1, -1);
    return;
  }
  ShowSectionTableWindow(false).TakeKeptChanges(kept->FileName, std::move(table));
}

}  // namespace vd
