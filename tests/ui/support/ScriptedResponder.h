#pragma once

#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/qt/Dialogs.h"

namespace vd::test {

// Answers the platform's boxes in tests without a modal loop. Every request is recorded in the
// order it came; each takes the next scripted answer, which must be of its kind. A box that
// nothing was scripted for fails the running test (and is answered No/Cancel/OK so that the
// code under test goes on). Installs itself for its lifetime.
class TScriptedResponder : public TDialogResponder {
 public:
  using TRequest = std::variant<TMessageRequest, TInputRequest, TErrorBoxRequest>;

  TScriptedResponder();
  ~TScriptedResponder() override;
  TScriptedResponder(const TScriptedResponder&) = delete;
  TScriptedResponder& operator=(const TScriptedResponder&) = delete;

  // Script: the answers of the next boxes, in order.
  TScriptedResponder& AnswerMessage(TModalResult answer);
  TScriptedResponder& AnswerInput(std::optional<std::string> answer);  // nullopt = Cancel
  TScriptedResponder& AcceptErrorBox();

  // What was asked, in order.
  const std::vector<TRequest>& Requests() const noexcept { return requests_; }
  std::vector<TMessageRequest> Messages() const;
  std::vector<TInputRequest> Inputs() const;
  std::vector<TErrorBoxRequest> ErrorBoxes() const;
  // Scripted answers no box has taken yet.
  std::size_t Pending() const noexcept { return script_.size(); }
  // Boxes that came without a matching scripted answer.
  int Unexpected() const noexcept { return unexpected_; }
  // Forgets requests and unused answers.
  void Reset();

  TModalResult Message(const TMessageRequest& request) override;
  std::optional<std::string> Input(const TInputRequest& request) override;
  void ErrorBox(const TErrorBoxRequest& request) override;

 private:
  struct TErrorBoxAnswer {};
  using TAnswer = std::variant<TModalResult, std::optional<std::string>, TErrorBoxAnswer>;

  template <class A>
  std::optional<A> Take(const char* kind);

  TDialogResponder* previous_;
  std::deque<TAnswer> script_;
  std::vector<TRequest> requests_;
  int unexpected_ = 0;
};

}  // namespace vd::test
