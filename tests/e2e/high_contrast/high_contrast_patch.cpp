// e2e-high-contrast.dll: put into the calculator by the GUI driver's message
// hook, it replaces the calculator's import of SystemParametersInfoA with one
// that reports high contrast on while the driver's event is set, and passes
// every call on to the real function.
#include <windows.h>

#include "high_contrast_switch.h"

namespace {

using SystemParametersInfoFunction = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT);

SystemParametersInfoFunction real_function = nullptr;
HANDLE switched_on = nullptr;
bool tried = false;

BOOL WINAPI answer(UINT action, UINT parameter, PVOID data, UINT flags) {
  const BOOL done = real_function(action, parameter, data, flags);
  if (done && action == SPI_GETHIGHCONTRAST && data != nullptr && WaitForSingleObject(switched_on, 0) == WAIT_OBJECT_0)
    static_cast<HIGHCONTRASTA*>(data)->dwFlags |= HCF_HIGHCONTRASTON;
  return done;
}

// The program's import slot that holds `target`, by the address the loader
// wrote into it.
ULONG_PTR* import_slot(HMODULE program, ULONG_PTR target) {
  BYTE* base = reinterpret_cast<BYTE*>(program);
  const auto* headers =
      reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (imports.VirtualAddress == 0) return nullptr;
  for (auto* library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       library->Name != 0; ++library) {
    for (auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk); slot->u1.Function != 0; ++slot) {
      if (slot->u1.Function == target) return reinterpret_cast<ULONG_PTR*>(&slot->u1.Function);
    }
  }
  return nullptr;
}

void patch_import() {
  FARPROC found = GetProcAddress(GetModuleHandleA("user32.dll"), "SystemParametersInfoA");
  real_function = reinterpret_cast<SystemParametersInfoFunction>(reinterpret_cast<void (*)()>(found));
  switched_on = OpenEventA(SYNCHRONIZE, FALSE, HIGH_CONTRAST_ON_EVENT);
  ULONG_PTR* slot = import_slot(GetModuleHandleA(nullptr), reinterpret_cast<ULONG_PTR>(found));
  if (found == nullptr || switched_on == nullptr || slot == nullptr) return;
  DWORD protection = 0;
  if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection)) return;
  *slot = reinterpret_cast<ULONG_PTR>(&answer);
  VirtualProtect(slot, sizeof *slot, protection, &protection);
  HANDLE patched = OpenEventA(EVENT_MODIFY_STATE, FALSE, HIGH_CONTRAST_PATCHED_EVENT);
  if (patched != nullptr) {
    SetEvent(patched);
    CloseHandle(patched);
  }
}

}  // namespace

// Runs in the calculator's thread, for each message it takes.
extern "C" __declspec(dllexport) LRESULT CALLBACK high_contrast_hook(int code, WPARAM wparam, LPARAM lparam) {
  if (!tried) {
    tried = true;
    patch_import();
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}
