#include "link_accessible.h"

#include <oleacc.h>

#include <cstdlib>
#include <new>

#include "link_control.h"
#include "link_text.h"

namespace {

// The accessibility libraries, found when a client first asks. Linking them
// would load oleacc, ole32 and oleaut32 at every start, for every user.
struct Oleacc {
  bool tried = false;
  LRESULT(WINAPI* lresult_from_object)(REFIID, WPARAM, LPUNKNOWN) = nullptr;
  HRESULT(WINAPI* create_std_accessible_object)(HWND, LONG, REFIID, void**) = nullptr;
  BSTR(WINAPI* sys_alloc_string)(const OLECHAR*) = nullptr;
};
Oleacc oleacc;

template <typename Function>
void find(HMODULE library, const char* name, Function& function) {
  function = library != nullptr ? reinterpret_cast<Function>(
                                      reinterpret_cast<void*>(GetProcAddress(library, name)))
                                : nullptr;
}

bool load_oleacc() {
  if (oleacc.tried) return oleacc.lresult_from_object != nullptr;
  oleacc.tried = true;
  HMODULE library = LoadLibraryA("oleacc.dll");
  HMODULE automation = LoadLibraryA("oleaut32.dll");
  HMODULE com = LoadLibraryA("ole32.dll");
  HRESULT(WINAPI * co_initialize)(void*) = nullptr;
  find(com, "CoInitialize", co_initialize);
  find(library, "LresultFromObject", oleacc.lresult_from_object);
  find(library, "CreateStdAccessibleObject", oleacc.create_std_accessible_object);
  find(automation, "SysAllocString", oleacc.sys_alloc_string);
  // Handing the object to another process marshals it, which needs this
  // thread in a COM apartment.
  if (co_initialize == nullptr || FAILED(co_initialize(nullptr)) ||
      oleacc.create_std_accessible_object == nullptr || oleacc.sys_alloc_string == nullptr)
    oleacc.lresult_from_object = nullptr;
  return oleacc.lresult_from_object != nullptr;
}

bool is_self(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

HRESULT wide_text(const char* text, BSTR* out) {
  if (out == nullptr) return E_POINTER;
  WCHAR wide[LinkText::TEXT_SIZE];
  if (MultiByteToWideChar(CP_ACP, 0, text, -1, wide, LinkText::TEXT_SIZE) == 0) wide[0] = L'\0';
  *out = oleacc.sys_alloc_string(wide);
  return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// The link's own answers for role, name and default action; everything
// else (where it is, its parent, its focus state) is the platform's
// standard object for the window.
class LinkAccessible final : public IAccessible {
 public:
  LinkAccessible(HWND link, IAccessible* standard) : link_(link), standard_(standard) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (out == nullptr) return E_POINTER;
    if (IsEqualIID(iid, __uuidof(IUnknown)) || IsEqualIID(iid, __uuidof(IDispatch)) ||
        IsEqualIID(iid, __uuidof(IAccessible))) {
      *out = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) {
      standard_->Release();
      std::free(this);
    }
    return static_cast<ULONG>(left);
  }

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return standard_->GetTypeInfoCount(count); }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return standard_->GetIDsOfNames(iid, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params,
                                   VARIANT* result, EXCEPINFO* error, UINT* bad_argument) override {
    return standard_->Invoke(id, iid, locale, flags, params, result, error, bad_argument);
  }

  // The displayed text: the window text without its ':'.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!is_self(child)) return E_INVALIDARG;
    LinkText shown;
    read_link_text(link_, shown);
    return wide_text(shown.text, name);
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
    if (SUCCEEDED(got) && state != nullptr && state->vt == VT_I4) state->lVal |= STATE_SYSTEM_LINKED;
    return got;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    if (!is_self(child)) return E_INVALIDARG;
    return wide_text("Jump", action);
  }
  // Posted: the press may open a modal dialog, and the client's call must
  // not wait for that to close.
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    if (!is_self(child)) return E_INVALIDARG;
    post_link_press(link_);
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override { return standard_->get_accChildCount(count); }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
    return standard_->get_accChild(child, out);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return standard_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
    return standard_->get_accDescription(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override { return standard_->get_accFocus(focus); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    return standard_->get_accSelection(selection);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override { return standard_->accSelect(flags, child); }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
    return standard_->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  LONG references_ = 1;
  HWND link_;
  IAccessible* standard_;
};

}  // namespace

LRESULT answer_link_object_request(HWND link, WPARAM wparam, LPARAM lparam) {
  if (static_cast<LONG>(lparam) != OBJID_CLIENT || !load_oleacc())
    return DefWindowProcA(link, WM_GETOBJECT, wparam, lparam);
  IAccessible* standard = nullptr;
  if (FAILED(oleacc.create_std_accessible_object(link, OBJID_CLIENT, __uuidof(IAccessible),
                                                 reinterpret_cast<void**>(&standard))))
    return DefWindowProcA(link, WM_GETOBJECT, wparam, lparam);
  // malloc and placement new, as for the link's own state: no C++ runtime
  // for allocation failures.
  void* memory = std::malloc(sizeof(LinkAccessible));
  if (memory == nullptr) {
    standard->Release();
    return DefWindowProcA(link, WM_GETOBJECT, wparam, lparam);
  }
  LinkAccessible* object = new (memory) LinkAccessible(link, standard);
  // The client holds its own reference through the result; this one ends here.
  const LRESULT result = oleacc.lresult_from_object(__uuidof(IAccessible), wparam, object);
  object->Release();
  return result;
}
