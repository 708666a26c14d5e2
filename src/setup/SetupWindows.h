// The settings dialog and the autorun menu in the platform's dialog window:
// their layouts, their pictures beside the program, and the runners that
// pass the window's input to the dialog models.
#pragma once
#include <string>

#include "platform/window/Dialog.h"
#include "setup/Setup.h"
#include "setup/SetupFiles.h"

namespace setup {

plat::DialogTemplate settings_template(const std::string& folder);
plat::DialogTemplate menu_template(const std::string& folder);

// Runs the settings dialog in its window.
class WindowRunner : public DialogRunner {
  public:
    explicit WindowRunner(SetupHost& host) : host(host) {}
    int run(SettingsDialog& dialog) override;

  private:
    SetupHost& host;
};

// Runs the autorun menu in its window until it closes; 0.
int run_menu_window(SetupHost& host, DialogRunner& runner);

}  // namespace setup
