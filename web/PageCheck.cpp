#include "PageCheck.h"

#include <variant>

#include "calc/DropCheckTexts.h"
#include "calc/DropReport.h"
#include "platform/number/DecimalSeparator.h"
#include "settings/DropLimitFile.h"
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

void TPageCheck::Recheck() {
  if (request_) check_ = CheckDrop(request_->Inputs, request_->Results, Limit());
}

std::string TPageCheck::Text(TCheckRow row) {
  if (row == TCheckRow::crLimit) return Limit().Text(UserNumberFormat());
  if (!request_) {
    if (row == TCheckRow::crInputs) return kNoRequestText;
    return row == TCheckRow::crLengthCaption ? texts::kCheckLengthCaptionBare : kNoFigureText;
  }
  const std::string& precision = request_->PrecisionText;
  switch (row) {
    case TCheckRow::crInputs:
      return InputsText(*request_);
    case TCheckRow::crResults:
      return ResultsText(request_->Results, precision);
    case TCheckRow::crVerdict:
      return VerdictText(check_.Verdict, request_->Results, precision, Limit());
    case TCheckRow::crSection:
      return SmallestSectionText(check_.Section, precision, Limit());
    case TCheckRow::crLengthCaption:
      return texts::kCheckLengthCaption[0] + request_->SectionText + texts::kCheckLengthCaption[1];
    case TCheckRow::crLength:
      return LongestLengthText(check_.Length, precision, Limit());
    case TCheckRow::crNext:
      return NextLengthText(check_.Length, precision, Limit());
    default:
      return {};
  }
}

const char* TPageCheck::VerdictMark() const {
  if (!request_) return "";
  return check_.Verdict == TVerdict::vdWithin ? "within" : "exceeds";
}

std::string TPageCheck::Report() {
  return request_ ? DropReport(*request_, Limit(), check_) : std::string();
}

}  // namespace vd
