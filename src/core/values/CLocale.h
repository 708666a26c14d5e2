// The C locale as an object, so number texts never follow the host locale.
#pragma once
#include <locale.h>

locale_t c_locale();

// Makes the C locale current for this thread while alive.
class CLocaleScope {
  public:
    CLocaleScope() : previous(uselocale(c_locale())) {}
    ~CLocaleScope() { uselocale(previous); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

  private:
    locale_t previous;
};
