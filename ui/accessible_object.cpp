#include "accessible_object.h"

namespace {

// Found when a client first asks. Linking them would load oleacc, ole32 and
// oleaut32 at every start, for every user.
struct Oleacc {
  bool tried = false;
  bool loaded = false;
  LRESULT(WINAPI* lresult_from_object)(REFIID, WPARAM, LPUNKNOWN) = nullptr;
  HRESULT(WINAPI* create_std_accessible_object)(HWND, LONG, REFIID, void**) = nullptr;
  BSTR(WINAPI* sys_alloc_string)(const OLECHAR*) = nullptr;
  HRESULT(WINAPI* co_create_instance)(REFCLSID, LPUNKNOWN, DWORD, REFIID, void**) = nullptr;
};
Oleacc oleacc;

template <typename Function>
void find(HMODULE library, const char* name, Function& function) {
  function =
      library != nullptr
          ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)))
          : nullptr;
}

}  // namespace

bool load_oleacc() {
  if (oleacc.tried) return oleacc.loaded;
  oleacc.tried = true;
  HMODULE library = LoadLibraryA("oleacc.dll");
  HMODULE automation = LoadLibraryA("oleaut32.dll");
  HMODULE com = LoadLibraryA("ole32.dll");
  HRESULT(WINAPI * co_initialize)(void*) = nullptr;
  find(com, "CoInitialize", co_initialize);
  find(com, "CoCreateInstance", oleacc.co_create_instance);
  find(library, "LresultFromObject", oleacc.lresult_from_object);
  find(library, "CreateStdAccessibleObject", oleacc.create_std_accessible_object);
  find(automation, "SysAllocString", oleacc.sys_alloc_string);
  // Handing an object to another process marshals it, which needs this
  // thread in a COM apartment.
  oleacc.loaded = co_initialize != nullptr && SUCCEEDED(co_initialize(nullptr)) &&
                  oleacc.lresult_from_object != nullptr &&
                  oleacc.create_std_accessible_object != nullptr &&
                  oleacc.sys_alloc_string != nullptr && oleacc.co_create_instance != nullptr;
  return oleacc.loaded;
}

bool screen_reader_present() { return oleacc.loaded; }

HRESULT text_answer(const char* text, BSTR* out) {
  if (out == nullptr) return E_POINTER;
  WCHAR wide[TEXT_ANSWER_SIZE];
  if (MultiByteToWideChar(CP_ACP, 0, text, -1, wide, TEXT_ANSWER_SIZE) == 0) wide[0] = L'\0';
  *out = oleacc.sys_alloc_string(wide);
  return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT create_com_object(REFCLSID kind, REFIID iid, void** out) {
  if (!oleacc.loaded) return E_FAIL;
  return oleacc.co_create_instance(kind, nullptr, CLSCTX_INPROC_SERVER, iid, out);
}

bool is_self(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

void subclass_control(HWND control, WNDPROC procedure) {
  SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
}

// The class's own procedure is the one replaced: nothing else subclasses
// these controls.
LRESULT pass_to_class(HWND control, UINT message, WPARAM wparam, LPARAM lparam) {
  const WNDPROC own = reinterpret_cast<WNDPROC>(GetClassLongPtrA(control, GCLP_WNDPROC));
  return CallWindowProcA(own, control, message, wparam, lparam);
}

IAccessible* standard_object_for(HWND window, LPARAM object_id) {
  if (static_cast<LONG>(object_id) != OBJID_CLIENT || !load_oleacc()) return nullptr;
  IAccessible* standard = nullptr;
  if (FAILED(oleacc.create_std_accessible_object(window, OBJID_CLIENT, __uuidof(IAccessible),
                                                 reinterpret_cast<void**>(&standard))))
    return nullptr;
  return standard;
}

LRESULT hand_over(StandardAccessible* object, WPARAM wparam) {
  const LRESULT result = oleacc.lresult_from_object(__uuidof(IAccessible), wparam, object);
  object->Release();
  return result;
}

HRESULT StandardAccessible::QueryInterface(REFIID iid, void** out) {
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
ULONG StandardAccessible::AddRef() {
  return static_cast<ULONG>(InterlockedIncrement(&references_));
}
ULONG StandardAccessible::Release() {
  const LONG left = InterlockedDecrement(&references_);
  if (left == 0) {
    standard_->Release();
    std::free(this);
  }
  return static_cast<ULONG>(left);
}

HRESULT StandardAccessible::GetTypeInfoCount(UINT* count) {
  return standard_->GetTypeInfoCount(count);
}
HRESULT StandardAccessible::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) {
  return standard_->GetTypeInfo(index, locale, info);
}
HRESULT StandardAccessible::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) {
  return standard_->GetIDsOfNames(iid, names, count, locale, ids);
}
HRESULT StandardAccessible::Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* error,
                                   UINT* bad_argument) {
  return standard_->Invoke(id, iid, locale, flags, params, result, error, bad_argument);
}

HRESULT StandardAccessible::get_accParent(IDispatch** parent) {
  return standard_->get_accParent(parent);
}
HRESULT StandardAccessible::get_accChildCount(LONG* count) {
  return standard_->get_accChildCount(count);
}
HRESULT StandardAccessible::get_accChild(VARIANT child, IDispatch** out) {
  return standard_->get_accChild(child, out);
}
HRESULT StandardAccessible::get_accName(VARIANT child, BSTR* name) {
  return standard_->get_accName(child, name);
}
HRESULT StandardAccessible::get_accValue(VARIANT child, BSTR* value) {
  return standard_->get_accValue(child, value);
}
HRESULT StandardAccessible::get_accDescription(VARIANT child, BSTR* text) {
  return standard_->get_accDescription(child, text);
}
HRESULT StandardAccessible::get_accRole(VARIANT child, VARIANT* role) {
  return standard_->get_accRole(child, role);
}
HRESULT StandardAccessible::get_accState(VARIANT child, VARIANT* state) {
  return standard_->get_accState(child, state);
}
HRESULT StandardAccessible::get_accHelp(VARIANT child, BSTR* help) {
  return standard_->get_accHelp(child, help);
}
HRESULT StandardAccessible::get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) {
  return standard_->get_accHelpTopic(file, child, topic);
}
HRESULT StandardAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  return standard_->get_accKeyboardShortcut(child, shortcut);
}
HRESULT StandardAccessible::get_accFocus(VARIANT* focus) { return standard_->get_accFocus(focus); }
HRESULT StandardAccessible::get_accSelection(VARIANT* selection) {
  return standard_->get_accSelection(selection);
}
HRESULT StandardAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
  return standard_->get_accDefaultAction(child, action);
}
HRESULT StandardAccessible::accSelect(LONG flags, VARIANT child) {
  return standard_->accSelect(flags, child);
}
HRESULT StandardAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) {
  return standard_->accLocation(left, top, width, height, child);
}
HRESULT StandardAccessible::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
  return standard_->accNavigate(direction, start, end);
}
HRESULT StandardAccessible::accHitTest(LONG x, LONG y, VARIANT* child) {
  return standard_->accHitTest(x, y, child);
}
HRESULT StandardAccessible::accDoDefaultAction(VARIANT child) {
  return standard_->accDoDefaultAction(child);
}
