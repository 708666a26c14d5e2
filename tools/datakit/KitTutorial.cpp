// The six tutorial lessons (TUTORIAL\tut01.res to tut06.res): each step a
// "[MESSAGE]" line with the lines of text that follow it, then where the
// window stands, its size and the step's four hint values.
#include <cstdio>
#include <string>
#include <vector>

#include "Kit.h"

namespace {

struct Step {
    const char* message;
    const char* more;  // a second paragraph, or null
    int x, y, width;
};

std::string lesson_file(const std::vector<Step>& steps) {
    std::string text;
    for (const Step& s : steps) {
        text += std::string("[MESSAGE]") + s.message + "\r\n";
        if (s.more) text += std::string(s.more) + "\r\n";
        char tail[96];
        std::snprintf(tail, sizeof tail, "[DIMENSION]%d,100\r\n[HINT]0,0,0,0\r\n[POSITION]%d,%d\r\n", s.width,
                      s.x, s.y);
        text += tail;
    }
    return text;
}

const std::vector<Step> lessons[6] = {
    {{"Welcome to the city. This first lesson shows you around.", nullptr, 20, 60, 300},
     {"Hold the right mouse button and move the mouse to turn the camera.", "The wheel brings it nearer.", 20,
      60, 300},
     {"That is all for the city. Well done!", nullptr, 20, 60, 300}},
    {{"This is your restaurant, Treize \xE0 table.", nullptr, 480, 60, 300},
     {"Open the staff screen to see who works here.", nullptr, 480, 60, 300},
     {"Good. Your staff are ready.", nullptr, 480, 60, 300}},
    {{"Let us furnish the dining room.", nullptr, 480, 60, 300},
     {"Pick a table from the interior panel and place it.", "Tables need room for the chairs.", 480, 60, 300},
     {"The room is ready for guests.", nullptr, 480, 60, 300}},
    {{"Time to open for business.", nullptr, 480, 60, 300},
     {"Speed the game up with the bottom bar.", nullptr, 480, 60, 300},
     {"Guests are coming. The lesson is over.", nullptr, 480, 60, 300}},
    {{"A cooking contest is near. Register your chef.", nullptr, 250, 400, 300},
     {"Your chef has entered. Good luck!", nullptr, 250, 400, 300}},
    {{"Welcome to La Cosa Nostra. Mario Corleone runs the kitchen.", nullptr, 480, 60, 300},
     {"Mario carries capers. Give them to a dish.", "Drag the ingredient onto the recipe.", 480, 60, 300},
     {"Well done. You know the kitchen now.", nullptr, 480, 60, 300}},
};

void write_data(const std::string& out) {
    kit::make_dirs(out + "/TUTORIAL");
    for (int n = 0; n < 6; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "/TUTORIAL/tut%02d.res", n + 1);
        kit::write_bytes(out + name, lesson_file(lessons[n]));
    }
}

void write_seeds(const std::string& out) {
    kit::write_bytes(out + "/kit", lesson_file(lessons[1]));
    kit::write_bytes(out + "/tags",
                     "[HINT]1,2,3,4\r\n[message]  two   blanks\r\n[DIMENSIONS]300,9\r\nmore [MESSAGES]\r\n"
                     "[POSITION] 5,6\r\nignored\r\n[MESSAGE]\r\n[DIMENSION]9999999999,1\r\n[HINT]1a,,3\r\n");
    std::string many;
    for (int n = 0; n < 130; ++n) many += "[MESSAGE]step\r\n" + std::string(40, 'x') + "\r\n";
    kit::write_bytes(out + "/many", many);
    kit::write_bytes(out + "/long",
                     "[MESSAGE]" + std::string(1200, 'a') + "\r\n" + std::string(900, 'b') + "\r\n");
    kit::write_bytes(out + "/empty", "");
}

kit::Registration reg("TutorialFuzz", 900, write_data, write_seeds);

}  // namespace
