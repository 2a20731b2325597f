#pragma once

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <string>

#include "calc/CheckedRequest.h"
#include "calc/DropLimit.h"
#include "calc/DropSelection.h"
#include "platform/qt/Form.h"
#include "settings/HeatingFile.h"
#include "sizing/CheckWithHeating.h"
#include "sizing/HeatingEntry.h"
#include "table/editing/RowInMainWindow.h"

namespace vd {

class TForm1;

// "Проверка и подбор": the last completed request of the main window against an allowed drop,
// the smallest standard cross-section within it and the longest section length at the request's
// cross-section, with a report to copy or print. It follows the main window: every request that
// completes there is checked again here, and when the main window clears its results this window
// shows no request either. Modeless and above other windows, like the program's other secondary
// windows; one at a time, destroyed when closed. The allowed drop is read from its own file when
// the window is created and written there when the user commits a new one (Enter, an item
// chosen, leaving the box); closing the window drops a limit typed but not committed. While the
// main window holds a row that a table put there (HeldTableRow.h), the window tells that row and
// answers for it as the table does, its own allowed drop in force instead of the window's.
// Above the allowed drop, the conductor's laying, the medium temperature, the correction factor
// and the protective device choose the section by heating too (sizing/CheckWithHeating.h); they
// are kept in a file of their own (settings/HeatingFile.h) and committed as the limit is, each
// on its own (DropCheckHeating.cpp).
class TDropCheckWindow : public TForm {
  Q_OBJECT

 public:
  // Checks the main window's last completed request; Form1 must exist.
  TDropCheckWindow();
  ~TDropCheckWindow() override;

  QComboBox* LayingBox = nullptr;
  QLineEdit* AmbientEdit = nullptr;
  QLineEdit* DeratingEdit = nullptr;
  QLineEdit* DeviceEdit = nullptr;
  QComboBox* LimitBox = nullptr;
  QLabel* InputsValue = nullptr;
  QLabel* VerdictValue = nullptr;
  QLabel* ResultsValue = nullptr;
  QLabel* HeatingValue = nullptr;
  QLabel* SectionCaption = nullptr;
  QLabel* SectionValue = nullptr;
  QLabel* LengthCaption = nullptr;
  QLabel* LengthValue = nullptr;
  QLabel* NextValue = nullptr;
  QPushButton* CopyButton = nullptr;
  QPushButton* PrintButton = nullptr;
  QPushButton* CloseButton = nullptr;

  void FormCreate() override;
  void FormShow() override;
  void FormClose(TCloseAction& action) override;
  void FormDestroy() override;

  // The table that put the main window's row there computed again.
  void TableRowChanged();

  // The report of what the window shows, as "Копировать" puts it on the clipboard; empty while
  // there is no request.
  std::string ReportText() const;

 private:
  void BuildControls();
  void BuildHeatingInputs(QFormLayout* form);
  void BindEvents();
  void BindHeatingEvents();
  // Takes the main window's last completed request and checks it.
  void FollowMainWindow();
  void ForgetRequest();
  void Recheck();
  void ShowNoRequest();
  void ShowSectionCheck(const TCheckedRequest& request);
  void ShowRowCheck(const TCheckedRequest& request, const TRowInMainWindow& row);
  void ShowVerdict(const std::string& text, bool within);
  void ShowHeating(const TCheckedRequest& request);
  // The typed or chosen allowed drop: taken and stored when valid, refused with a box otherwise.
  void CommitLimit();
  void RefuseLimit(TLimitRefusal refusal);
  // The limit in force, in its plain form, on its item when it is one.
  void ShowLimit();
  // The typed or chosen heating input: taken and stored when valid, refused with a box otherwise.
  void CommitHeating(THeatingField field);
  void RefuseHeating(THeatingField field, const std::string& message);
  void SaveHeating();
  // The heating inputs in force, as the window took them.
  void ShowHeatingTexts();
  QLineEdit* HeatingEdit(THeatingField field) const;
  std::string HeatingText(THeatingField field) const;
  void CopyReport();
  void PrintReport();

  TForm1& main_;
  TDropLimit limit_;
  THeatingTexts heatingTexts_;
  THeatingEntry heating_;
  std::optional<TCheckedRequest> request_;
  TCheckWithHeating check_;
  // The table's row that the request is, when it is one.
  std::optional<TRowInMainWindow> row_;
  // A refusal box is open: the window stays until it is answered.
  bool committing_ = false;
  // Closing: the typed text is no commit.
  bool closing_ = false;
  bool placed_ = false;
};

// The check window while one exists.
extern TDropCheckWindow* DropCheckWindow;

// The request that the main window completed last, as the check window and its report see it.
TCheckedRequest CompletedRequest(TForm1& main);

}  // namespace vd
