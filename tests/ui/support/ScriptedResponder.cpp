#include "ScriptedResponder.h"

#include <QTest>
#include <string>

namespace vd::test {

TScriptedResponder::TScriptedResponder() : previous_(DialogResponder()) {
  SetDialogResponder(this);
}

TScriptedResponder::~TScriptedResponder() { SetDialogResponder(previous_); }

TScriptedResponder& TScriptedResponder::AnswerMessage(TModalResult answer) {
  script_.emplace_back(std::in_place_type<TModalResult>, answer);
  return *this;
}

TScriptedResponder& TScriptedResponder::AnswerInput(std::optional<std::string> answer) {
  script_.emplace_back(std::in_place_type<std::optional<std::string>>, std::move(answer));
  return *this;
}

TScriptedResponder& TScriptedResponder::AcceptErrorBox() {
  script_.emplace_back(std::in_place_type<TErrorBoxAnswer>);
  return *this;
}

template <class R>
static std::vector<R> OfKind(const std::vector<TScriptedResponder::TRequest>& requests) {
  std::vector<R> result;
  for (const auto& request : requests) {
    if (const R* r = std::get_if<R>(&request)) {
      result.push_back(*r);
    }
  }
  return result;
}

std::vector<TMessageRequest> TScriptedResponder::Messages() const {
  return OfKind<TMessageRequest>(requests_);
}
std::vector<TInputRequest> TScriptedResponder::Inputs() const {
  return OfKind<TInputRequest>(requests_);
}
std::vector<TErrorBoxRequest> TScriptedResponder::ErrorBoxes() const {
  return OfKind<TErrorBoxRequest>(requests_);
}

void TScriptedResponder::Reset() {
  script_.clear();
  requests_.clear();
  unexpected_ = 0;
}

template <class A>
std::optional<A> TScriptedResponder::Take(const char* kind) {
  if (!script_.empty() && std::holds_alternative<A>(script_.front())) {
    A answer = std::get<A>(std::move(script_.front()));
    script_.pop_front();
    return answer;
  }
  ++unexpected_;
  const std::string what = std::string("unexpected ") + kind + " (request " +
                           std::to_string(requests_.size()) + ", " +
                           std::to_string(script_.size()) + " scripted answers left)";
  QTest::qFail(what.c_str(), __FILE__, __LINE__);
  return std::nullopt;
}

TModalResult TScriptedResponder::Message(const TMessageRequest& request) {
  requests_.emplace_back(request);
  const std::string kind = "message box \"" + request.text + "\"";
  if (auto answer = Take<TModalResult>(kind.c_str())) {
    return *answer;
  }
  return request.buttons == TMsgDlgButtons::mbOK ? TModalResult::mrOk : TModalResult::mrNo;
}

std::optional<std::string> TScriptedResponder::Input(const TInputRequest& request) {
  requests_.emplace_back(request);
  const std::string kind = "input box \"" + request.caption + "\"";
  if (auto answer = Take<std::optional<std::string>>(kind.c_str())) {
    return *answer;
  }
  return std::nullopt;
}

void TScriptedResponder::ErrorBox(const TErrorBoxRequest& request) {
  requests_.emplace_back(request);
  const std::string kind = "error box \"" + request.text + "\"";
  Take<TErrorBoxAnswer>(kind.c_str());
}

}  // namespace vd::test
