// Music events: the program names a musical situation and the music script
// routine of that name plays whatever it plays.
#include <cstdio>

#include "core/values/Misc.h"
#include "shell/sound/MusicPlayer.h"
#include "shell/sound/MusicScript.h"
#include "shell/sound/SoundMan.h"

namespace {

const char* const routines[30] = {
    nullptr,
    "StopMusic",
    "FadeOutTitleTrack",
    "MusicTitleTrack",
    "MusicRestaurant%d",
    "MusicAdventure%d",
    "MusicCookingContestIntro",
    "MusicCookingContestGo",
    "CookingContestScoreBoard",
    "IntroMusic",
    "BackgroundMusic",
    "NpcEncounter",
    "BuildNewRestaurant",
    "TemporaryShutDown",
    "ReOpen",
    "GrandOpening",
    "InsertObject",
    "Message",
    "ReceivingMoney",
    "TalkingWithCustomer",
    "WinScenario",
    "WinScenarioFadeOut",
    "LoseScenario",
    "LoseScenarioFadeOut",
    "WinCookingContest",
    "LoseCookingContest",
    "FinancialReport",
    "FinancialReportStop",
    "CustomerSatisfaction",
    "ExteriorUpgrade",
};

}  // namespace

int SoundMan::play_music_event(int n) {
    if (!music_script || n < 1 || n > 29) return 0;
    char name[40];
    if (n == 4)
        std::snprintf(name, sizeof name, "MusicRestaurant%d", misc.random_range(1, 4));
    else if (n == 5)
        std::snprintf(name, sizeof name, "MusicAdventure%d", misc.random_range(1, 3));
    else
        std::snprintf(name, sizeof name, "%s", routines[n]);
    return music_script->call_routine(name);
}
