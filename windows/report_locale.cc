#include "windows/report_locale.h"

#include <windows.h>

#include <algorithm>

namespace column_trick {
namespace {

int Length(std::size_t size) { return static_cast<int>(size); }

// Code pages whose conversion takes no flag and cannot be asked whether it
// used the default character: UTF-8, UTF-7, GB18030, the ISO-2022 family and
// ISCII (Windows' documentation of WideCharToMultiByte).
bool TakesNoFlags(unsigned codePage) {
  return codePage == CP_UTF8 || codePage == CP_UTF7 || codePage == 54936 || codePage == 42 ||
         (codePage >= 50220 && codePage <= 50229) || (codePage >= 57002 && codePage <= 57011);
}

std::wstring WideOf(std::string_view bytes, unsigned codePage) {
  const int size = MultiByteToWideChar(codePage, 0, bytes.data(), Length(bytes.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(std::max(size, 0)), L'\0');
  MultiByteToWideChar(codePage, 0, bytes.data(), Length(bytes.size()), wide.data(), size);
  return wide;
}

// Appends text in codePage, or nothing and false when the code page lacks any
// of its characters. Best fit is off: it would write è as 'c' in code page
// 852 and the infinity sign as '8'. Where the flag cannot be given, reading
// the bytes back tells whether they are the text.
bool AppendConverted(std::string& out, std::wstring_view text, unsigned codePage) {
  const bool noFlags = TakesNoFlags(codePage);
  const DWORD flags = noFlags ? 0 : WC_NO_BEST_FIT_CHARS;
  BOOL usedDefault = FALSE;
  BOOL* askUsedDefault = noFlags ? nullptr : &usedDefault;
  const int size = WideCharToMultiByte(codePage, flags, text.data(), Length(text.size()), nullptr,
                                       0, nullptr, askUsedDefault);
  if (size <= 0 || usedDefault) return false;
  std::string converted(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(codePage, flags, text.data(), Length(text.size()), converted.data(), size,
                      nullptr, nullptr);
  if (noFlags && codePage != CP_UTF8 && WideOf(converted, codePage) != text) return false;
  out += converted;
  return true;
}

}  // namespace

std::string ToCodePage(std::wstring_view text, unsigned codePage) {
  std::string converted;
  if (text.empty() || AppendConverted(converted, text, codePage)) return converted;
  while (!text.empty()) {
    const std::size_t length = IS_HIGH_SURROGATE(text.front()) && text.size() > 1 ? 2 : 1;
    const std::wstring_view character = text.substr(0, length);
    text.remove_prefix(length);
    if (AppendConverted(converted, character, codePage)) continue;
    // Decomposed, é is e and a combining acute accent: what the code page
    // has of the two is written.
    wchar_t parts[8];
    const int count = FoldStringW(MAP_COMPOSITE, character.data(), Length(length), parts,
                                  Length(std::size(parts)));
    bool written = false;
    for (int i = 0; i < count; ++i) {
      written = AppendConverted(converted, {parts + i, 1}, codePage) || written;
    }
    if (!written) converted += '?';
  }
  return converted;
}

std::wstring WideOfUtf8(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), Length(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), Length(utf8.size()), wide.data(), size);
  return wide;
}

std::wstring_view FileNameOf(std::wstring_view path) {
  return path.substr(path.find_last_of(L"\\/") + 1);
}

unsigned TWinReportLocale::CodePage() {
  // A process with a console has its output code page, the one chcp sets;
  // type and PowerShell read a redirected report in it too.
  if (const UINT codePage = GetConsoleOutputCP(); codePage != 0) return codePage;
  return GetOEMCP();
}

std::string TWinReportLocale::Module() const {
  // A path can be longer than MAX_PATH; GetModuleFileNameW fills the whole
  // buffer when it had to cut it.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return "column-trick.exe";
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return ToCodePage(FileNameOf(path), CodePage());
}

std::string TWinReportLocale::InConsoleCharset(std::string_view utf8) const {
  return ToCodePage(WideOfUtf8(utf8), CodePage());
}

}  // namespace column_trick
