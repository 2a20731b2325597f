#include "calc/MainView.h"

namespace vd {

namespace {

constexpr std::array<TInputField, 5> kFields = {TInputField::ifPower, TInputField::ifVoltage,
                                                TInputField::ifLength, TInputField::ifSection,
                                                TInputField::ifCosPhi};

}  // namespace

void ClearMainView(TMainView& view) {
  for (const TInputField field : kFields) view.SetInputText(field, {});
  view.SetMaterialIndex(0);
  view.SetConnection(TConnection::ctSinglePhase);
  view.HideCurrentLabel();
  view.ClearResults();
}

void RestoreMainView(TMainView& view) {
  view.LoadShownDefaults();
  view.ClearResults();
}

void PutIntoMainView(TMainView& view, const TViewInputs& inputs) {
  if (inputs.Ac != view.ShowsAc()) view.SetKind(inputs.Ac);
  const std::size_t fields = inputs.Ac ? kFields.size() : kFields.size() - 1;
  for (std::size_t i = 0; i < fields; ++i) view.SetInputText(kFields[i], inputs.Texts[i]);
  if (inputs.Material >= 0) view.SetMaterialIndex(inputs.Material);
  if (inputs.Ac) view.SetConnection(inputs.Connection);
}

}  // namespace vd
