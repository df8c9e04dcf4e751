#include "named_control.h"

#include "accessible_object.h"

namespace {

class NamedAccessible final : public StandardAccessible {
 public:
  NamedAccessible(HWND window, IAccessible* standard, NameReader read_name)
      : StandardAccessible(window, standard), read_name_(read_name) {}

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!is_self(child)) return standard_->get_accName(child, name);
    char text[TEXT_ANSWER_SIZE] = "";
    read_name_(window_, text, sizeof text);
    return text_answer(text, name);
  }

 private:
  NameReader read_name_;
};

NameReader reader_of(HWND control) {
  return reinterpret_cast<NameReader>(GetWindowLongPtrA(control, GWLP_USERDATA));
}

LRESULT CALLBACK named_control_proc(HWND control, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_GETOBJECT) {
    const LRESULT answer =
        answer_object_request<NamedAccessible>(control, wparam, lparam, reader_of(control));
    if (answer != 0) return answer;
  }
  return pass_to_class(control, message, wparam, lparam);
}

}  // namespace

void name_control(HWND control, NameReader read_name) {
  SetWindowLongPtrA(control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(read_name));
  subclass_control(control, named_control_proc);
}
