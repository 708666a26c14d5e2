// The in-game panels, messages, tips and tutorial.
#pragma once
#include "screens/Screen.h"
#include "screens/ingame/AdventurePanel.h"
#include "screens/ingame/BotBar.h"
#include "screens/ingame/CloseIn.h"
#include "screens/ingame/EndMonth.h"
#include "screens/ingame/MessagIn.h"
#include "screens/ingame/MiniMap.h"
#include "screens/ingame/RestPane.h"
#include "screens/ingame/TipsIn.h"
#include "screens/ingame/TutorIn.h"
#include "ui/Button.h"
#include "ui/PopUpWin.h"

extern TipsIn tips_panel;
extern TutorIn tutorial_panel;
extern AdventurePanel adventure_panel;
