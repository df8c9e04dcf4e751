#include "link_accessible.h"

#include "accessible_object.h"
#include "link_control.h"
#include "link_text.h"

namespace {

static_assert(LinkText::TEXT_SIZE <= TEXT_ANSWER_SIZE, "a link's whole text must reach the client");

// The link's own answers for role, name and default action; everything
// else (where it is, its parent, its focus state) is the platform's
// standard object for the window.
class LinkAccessible final : public StandardAccessible {
 public:
  using StandardAccessible::StandardAccessible;

  // The displayed text: the window text without its ':'.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!is_self(child)) return E_INVALIDARG;
    LinkText shown;
    read_link_text(window_, shown);
    return text_answer(shown.text, name);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!is_self(child)) return E_INVALIDARG;
    if (role == nullptr) return E_POINTER;
    role->vt = VT_I4;
    role->lVal = ROLE_SYSTEM_LINK;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    HRESULT got = standard_->get_accState(child, state);
    if (SUCCEEDED(got) && state != nullptr && state->vt == VT_I4)
      state->lVal |= STATE_SYSTEM_LINKED;
    return got;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    if (!is_self(child)) return E_INVALIDARG;
    return text_answer("Jump", action);
  }
  // Posted: the press may open a modal dialog, and the client's call must
  // not wait for that to close.
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    if (!is_self(child)) return E_INVALIDARG;
    post_link_press(window_);
    return S_OK;
  }
};

}  // namespace

LRESULT answer_link_object_request(HWND link, WPARAM wparam, LPARAM lparam) {
  const LRESULT answer = answer_object_request<LinkAccessible>(link, wparam, lparam);
  return answer != 0 ? answer : DefWindowProcA(link, WM_GETOBJECT, wparam, lparam);
}
