#include "result_announcement.h"

#include "accessible_object.h"
#include "resource_ids.h"

namespace {

// As the web page waits: long enough to fall between keystrokes.
const UINT PAUSE_MS = 500;

// A screen reader reads out the name of the live region that changed. The
// result box's name is its label, so the live region is the box's one child,
// named by the box's text.
const LONG RESULT_TEXT = 1;

// LiveSetting_Property_GUID and the Polite setting of UI Automation, whose
// headers the Windows build does not have, and oleacc's annotation service,
// whose identifiers live in an import library the program does not link.
const GUID LIVE_SETTING = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
const LONG POLITE = 1;
const CLSID ACC_PROP_SERVICES = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
const IID ACC_PROP_SERVICES_INTERFACE = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};

bool live_region_marked = false;

bool is_result_text(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == RESULT_TEXT; }

class ResultBoxAccessible final : public StandardAccessible {
 public:
  using StandardAccessible::StandardAccessible;

  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    if (count == nullptr) return E_POINTER;
    *count = 1;
    return S_OK;
  }
  // A simple element, answered by this object itself.
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
    if (!is_result_text(child)) return StandardAccessible::get_accChild(child, out);
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!is_result_text(child)) return StandardAccessible::get_accName(child, name);
    char text[TEXT_ANSWER_SIZE] = "";
    GetWindowTextA(window_, text, sizeof text);
    return text_answer(text, name);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!is_result_text(child)) return StandardAccessible::get_accRole(child, role);
    return number_answer(ROLE_SYSTEM_STATICTEXT, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (!is_result_text(child)) return StandardAccessible::get_accState(child, state);
    return number_answer(STATE_SYSTEM_READONLY, state);
  }
  // Where the box is.
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    if (is_result_text(child)) child.lVal = CHILDID_SELF;
    return StandardAccessible::accLocation(left, top, width, height, child);
  }

 private:
  static HRESULT number_answer(LONG number, VARIANT* out) {
    if (out == nullptr) return E_POINTER;
    out->vt = VT_I4;
    out->lVal = number;
    return S_OK;
  }
};

LRESULT CALLBACK result_box_proc(HWND box, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_GETOBJECT) {
    const LRESULT answer = answer_object_request<ResultBoxAccessible>(box, wparam, lparam);
    if (answer != 0) return answer;
  }
  return pass_to_class(box, message, wparam, lparam);
}

// Once, through oleacc's dynamic annotation. Some versions of oleacc do not
// have it (Wine's answers E_NOTIMPL); the event still tells every client
// that listens for it.
void mark_live_region(HWND box) {
  if (live_region_marked) return;
  live_region_marked = true;
  IAccPropServices* services = nullptr;
  if (FAILED(create_com_object(ACC_PROP_SERVICES, ACC_PROP_SERVICES_INTERFACE,
                               reinterpret_cast<void**>(&services))))
    return;
  VARIANT polite;
  polite.vt = VT_I4;
  polite.lVal = POLITE;
  services->SetHwndProp(box, static_cast<DWORD>(OBJID_CLIENT), RESULT_TEXT, LIVE_SETTING, polite);
  services->Release();
}

}  // namespace

void prepare_result_announcement(HWND window) {
  subclass_control(GetDlgItem(window, IDC_RESULT), result_box_proc);
}

// Each change restarts the pause.
void result_changed(HWND window) {
  if (screen_reader_present()) SetTimer(window, ANNOUNCE_TIMER, PAUSE_MS, nullptr);
}

void announce_result(HWND window) {
  KillTimer(window, ANNOUNCE_TIMER);
  HWND box = GetDlgItem(window, IDC_RESULT);
  mark_live_region(box);
  NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, box, OBJID_CLIENT, RESULT_TEXT);
}
