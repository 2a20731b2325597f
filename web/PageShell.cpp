#include "PageShell.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

// Texts cross as UTF-8 in the module's memory; an answer from the page comes back in memory the
// page allocated with the module's malloc, released here.

// clang-format off
EM_JS(void, js_set_input_text, (int field, const char* text), {
  Module.shell.setInputText(field, UTF8ToString(text));
});
EM_JS(void, js_focus_input, (int field), {
  Module.shell.focusInput(field);
});
EM_JS(void, js_set_result_text, (int field, const char* text), {
  Module.shell.setResultText(field, UTF8ToString(text));
});
EM_JS(void, js_show_current_label, (), {
  Module.shell.showCurrentLabel();
});
EM_JS(void, js_show_kind, (int ac), {
  Module.shell.showKind(ac !== 0);
});
EM_JS(void, js_set_material, (int index), {
  Module.shell.setMaterial(index);
});
EM_JS(void, js_check_radio_button, (const char* name), {
  Module.shell.checkRadioButton(UTF8ToString(name));
});
EM_JS(void, js_hide_current_label, (), {
  Module.shell.hideCurrentLabel();
});
EM_JS(void, js_set_editor_value, (int row, const char* value), {
  Module.shell.setEditorValue(row, UTF8ToString(value));
});
EM_JS(int, js_keep_file, (const char* name), {
  return Module.shell.keepFile(UTF8ToString(name)) ? 1 : 0;
});
EM_ASYNC_JS(int, js_message_box, (const char* message, int type, int buttons), {
  return (await Module.shell.messageBox(UTF8ToString(message), type, buttons)) ? 1 : 0;
});
EM_ASYNC_JS(char*, js_input_box, (const char* caption, const char* prompt, const char* offered), {
  const answer = await Module.shell.inputBox(UTF8ToString(caption), UTF8ToString(prompt),
                                             UTF8ToString(offered));
  const size = lengthBytesUTF8(answer) + 1;
  const memory = _malloc(size);
  stringToUTF8(answer, memory, size);
  return memory;
});
EM_ASYNC_JS(void, js_error_box, (const char* text), {
  await Module.shell.errorBox(UTF8ToString(text));
});
// clang-format on

namespace vd::page {

void SetInputText(TInputField field, const std::string& text) {
  js_set_input_text(static_cast<int>(field), text.c_str());
}

void FocusInput(TInputField field) { js_focus_input(static_cast<int>(field)); }

void SetResultText(TResultField field, const std::string& text) {
  js_set_result_text(static_cast<int>(field), text.c_str());
}

void ShowCurrentLabel() { js_show_current_label(); }

void ShowKind(bool ac) { js_show_kind(ac ? 1 : 0); }

void SetMaterialIndex(int index) { js_set_material(index); }

void CheckRadioButton(const std::string& name) { js_check_radio_button(name.c_str()); }

void HideCurrentLabel() { js_hide_current_label(); }

void SetEditorValue(int row, const std::string& value) { js_set_editor_value(row, value.c_str()); }

bool KeepFile(const std::string& name) { return js_keep_file(name.c_str()) != 0; }

bool MessageBox(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons) {
  return js_message_box(message.c_str(), static_cast<int>(type), static_cast<int>(buttons)) != 0;
}

std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& offered) {
  const std::unique_ptr<char, decltype(&std::free)> answer(
      js_input_box(caption.c_str(), prompt.c_str(), offered.c_str()), &std::free);
  return answer ? std::string(answer.get()) : offered;
}

void ErrorBox(const std::string& text) { js_error_box(text.c_str()); }

}  // namespace vd::page
