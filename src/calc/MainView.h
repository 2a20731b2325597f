#pragma once

#include <array>
#include <string>

#include "calc/CalcWindow.h"

namespace vd {

// The main window's controls as its own commands and the other windows set them, beside what the
// calculation reads of it (TCalcWindow). The desktop form and the page's binding implement it;
// the rules of what a command sets live here, once.
class TMainView {
 public:
  virtual ~TMainView() = default;

  virtual bool ShowsAc() = 0;
  // The network kind switch, which loads the kind's stored defaults into the inputs.
  virtual void SetKind(bool ac) = 0;
  virtual void SetInputText(TInputField field, const std::string& text) = 0;
  virtual void SetMaterialIndex(int index) = 0;
  // ctNone leaves the radio buttons as they are.
  virtual void SetConnection(TConnection connection) = 0;
  // The stored defaults of the kind shown into the inputs.
  virtual void LoadShownDefaults() = 0;
  virtual void HideCurrentLabel() = 0;
  // Blanks the drop in volts and percent: the window shows no completed request any more.
  virtual void ClearResults() = 0;
};

// "Очистить": empty inputs, the first material and connection, no results.
void ClearMainView(TMainView& view);

// "Восстановить значения по умолчанию": the kind's stored defaults, no drop shown.
void RestoreMainView(TMainView& view);

// What a table row puts into the main window ("В главное окно"), its texts in the order of
// TInputField: the row's kind first (whose switch loads the defaults that the texts replace), a
// DC row's cos φ and connection left alone, a material of -1 or a connection of ctNone too. The
// shell asks for the calculation after it.
struct TViewInputs {
  bool Ac = true;
  std::array<std::string, 5> Texts;
  int Material = 0;
  TConnection Connection = TConnection::ctSinglePhase;
};
void PutIntoMainView(TMainView& view, const TViewInputs& inputs);

}  // namespace vd
