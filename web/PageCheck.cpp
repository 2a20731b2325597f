#include "PageCheck.h"

#include <variant>

#include "calc/DropCheckTexts.h"
#include "calc/DropReport.h"
#include "platform/number/DecimalSeparator.h"
#include "settings/DropLimitFile.h"
#include "sizing/CheckHeatingTexts.h"
#include "texts/WindowTexts.h"

namespace vd {

void TPageCheck::Follow(const TCheckedRequest& request) {
  request_ = request;
  Recheck();
}

void TPageCheck::Forget() { request_.reset(); }

std::optional<TLimitRefusal> TPageCheck::SetLimit(const std::string& text) {
  std::variant<TDropLimit, TLimitRefusal> read = TDropLimit::Read(text);
  if (const auto* refusal = std::get_if<TLimitRefusal>(&read)) return *refusal;
  limit_ = std::move(std::get<TDropLimit>(read));
  Recheck();
  SaveDropLimitText(limit_->Text(UserNumberFormat()));
  return std::nullopt;
}

const TDropLimit& TPageCheck::Limit() {
  if (!limit_) limit_ = StoredDropLimit();
  return *limit_;
}

std::optional<std::string> TPageCheck::SetHeating(THeatingField field, const std::string& text) {
  if (std::optional<std::string> refusal = HeatingTextRefusal(field, text)) return refusal;
  THeatingTexts texts = HeatingTexts();
  HeatingTextOf(texts, field) = text;
  heatingTexts_ = texts;
  heating_ = *ReadHeatingTexts(texts);
  Recheck();
  SaveHeatingTexts(texts);
  return std::nullopt;
}

const THeatingTexts& TPageCheck::HeatingTexts() {
  if (!heatingTexts_) {
    heatingTexts_ = StoredHeatingTexts();
    heating_ = *ReadHeatingTexts(*heatingTexts_);
  }
  return *heatingTexts_;
}

const THeatingEntry& TPageCheck::Heating() {
  HeatingTexts();
  return heating_;
}

void TPageCheck::Recheck() {
  if (request_) check_ = CheckWithHeating(*request_, Limit(), Heating());
}

std::string TPageCheck::Text(TCheckRow row) {
  switch (row) {
    case TCheckRow::crLimit:
      return Limit().Text(UserNumberFormat());
    case TCheckRow::crLaying:
      return HeatingTexts().Laying;
    case TCheckRow::crAmbient:
      return HeatingTexts().AmbientC;
    case TCheckRow::crDerating:
      return HeatingTexts().Derating;
    case TCheckRow::crDevice:
      return HeatingTexts().Device;
    default:
      break;
  }
  if (!request_) {
    if (row == TCheckRow::crInputs) return kNoRequestText;
    if (row == TCheckRow::crSectionCaption)
      return SmallestSectionCaption(Heating().Laying.has_value());
    return row == TCheckRow::crLengthCaption ? texts::kCheckLengthCaptionBare : kNoFigureText;
  }
  const std::string& precision = request_->PrecisionText;
  switch (row) {
    case TCheckRow::crInputs:
      return InputsText(*request_);
    case TCheckRow::crResults:
      return ResultsText(request_->Results, precision);
    case TCheckRow::crVerdict:
      return VerdictText(check_.Drop.Verdict, request_->Results, precision, Limit());
    case TCheckRow::crHeating:
      return HeatingLineText(check_, *request_, Heating());
    case TCheckRow::crSectionCaption:
      return SmallestSectionCaption(check_.Heating.has_value());
    case TCheckRow::crSection:
      return CheckedSectionText(check_, precision, Limit());
    case TCheckRow::crLengthCaption:
      return texts::kCheckLengthCaption[0] + request_->SectionText + texts::kCheckLengthCaption[1];
    case TCheckRow::crLength:
      return LongestLengthText(check_.Drop.Length, precision, Limit());
    case TCheckRow::crNext:
      return NextLengthText(check_.Drop.Length, precision, Limit());
    default:
      return {};
  }
}

const char* TPageCheck::VerdictMark() const {
  if (!request_) return "";
  return check_.Drop.Verdict == TVerdict::vdWithin ? "within" : "exceeds";
}

const char* TPageCheck::HeatingMark() const {
  if (!request_) return "";
  const std::optional<bool> within = HeatingWithin(check_);
  if (!within) return "";
  return *within ? "within" : "exceeds";
}

std::string TPageCheck::Report() {
  return request_ ? HeatingCheckReport(*request_, Limit(), check_, Heating()) : std::string();
}

}  // namespace vd
