// What this program gives screen readers for its own windows: the platform's
// standard object for a window, with some of its answers replaced. The
// accessibility libraries (oleacc, ole32, oleaut32) are loaded at the first
// client's request, never at start-up.
#pragma once

#include <oleacc.h>
#include <windows.h>

#include <cstdlib>
#include <new>
#include <type_traits>

// Loads the libraries once; true when they are there. A request for an
// object (WM_GETOBJECT) is the sign that a screen reader is present.
bool load_oleacc();
// Whether a client has asked and the libraries are loaded.
bool screen_reader_present();

// The 8-bit text as a new BSTR for the client, up to this many characters
// with the terminating zero (longer ones are none).
const int TEXT_ANSWER_SIZE = 1000;
HRESULT text_answer(const char* text, BSTR* out);
// A COM object made in-process (CoCreateInstance); fails before load_oleacc.
HRESULT create_com_object(REFCLSID kind, REFIID iid, void** out);

bool is_self(const VARIANT& child);

// Gives a control of a system class (edit, list box, static) a window
// procedure of this program's, which hands on what it does not handle
// with pass_to_class.
void subclass_control(HWND control, WNDPROC procedure);
LRESULT pass_to_class(HWND control, UINT message, WPARAM wparam, LPARAM lparam);

// Every answer is the standard object's; derived objects replace some.
// Made with malloc and placement new, freed with free alone: no C++
// runtime for allocation failures, and nothing to destroy.
class StandardAccessible : public IAccessible {
 public:
  StandardAccessible(HWND window, IAccessible* standard) : window_(window), standard_(standard) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* error,
                                   UINT* bad_argument) override;

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 protected:
  HWND window_;
  IAccessible* standard_;

 private:
  LONG references_ = 1;
};

// The window's standard client object for a request, or null when the
// request is for another object or the libraries cannot be loaded.
IAccessible* standard_object_for(HWND window, LPARAM object_id);
// The answer to WM_GETOBJECT: the client holds its own reference, this
// one ends here.
LRESULT hand_over(StandardAccessible* object, WPARAM wparam);

// The answer to WM_GETOBJECT with an Object made over the standard one;
// 0 (the platform's own answer) when none can be made.
template <typename Object, typename... Extra>
LRESULT answer_object_request(HWND window, WPARAM wparam, LPARAM lparam, Extra... extra) {
  static_assert(std::is_trivially_destructible<Object>::value, "freed without a destructor call");
  IAccessible* standard = standard_object_for(window, lparam);
  if (standard == nullptr) return 0;
  void* memory = std::malloc(sizeof(Object));
  if (memory == nullptr) {
    standard->Release();
    return 0;
  }
  return hand_over(new (memory) Object(window, standard, extra...), wparam);
}
