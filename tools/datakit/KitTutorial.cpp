// The six tutorial lessons (TUTORIAL\tut01.res to tut06.res): each step a
// "[MESSAGE]" line with the lines of text that follow it, then where the
// window stands, its size and the step's four hint values.
#include <cstdio>
#include <string>
#include <vector>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/ImageWriters.h"
#include "writers/TutorImages.h"
#include "writers/WavWriter.h"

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

// Lessons 1 and 2 have a step for each stage of their step machines, at
// 800 x 600 positions; the others a few steps each.
const std::vector<Step> lessons[6] = {
    {{"Welcome to the city! This lesson shows you around. Click Next or press Enter to go on.", nullptr, 300,
      200, 260},
     {"This is the tutorial window. Drag it by its text, or shrink it with Minimise.", nullptr, 300, 200,
      260},
     {"Some steps wait until you have done what they ask.", nullptr, 300, 200, 260},
     {"Move the mouse to an edge of the screen to scroll the city.", nullptr, 270, 220, 260},
     {"Hold the right mouse button and move the mouse to turn the camera.", nullptr, 270, 220, 260},
     {"Turn the mouse wheel to bring the camera nearer.", nullptr, 270, 220, 260},
     {"Up here is your cash.", nullptr, 20, 60, 240},
     {"Beside it is last month's result.", nullptr, 120, 60, 240},
     {"Double-click one of your restaurants to go in. The arrows on the top bar step through them too.",
      nullptr, 20, 60, 260},
     {"You are inside. Click Leave on the top bar to go out again.", nullptr, 20, 60, 260},
     {"Double-click one of your restaurants again.", nullptr, 20, 60, 260},
     {"Inside a restaurant you furnish its rooms.", nullptr, 280, 60, 260},
     {"Click the interior button on the bottom bar.", nullptr, 280, 320, 260},
     {"These are the interior panel's categories. Click the furniture.", nullptr, 380, 100, 260},
     {"These are its groups.", nullptr, 380, 100, 260},
     {"Pick a wall item from the list.", nullptr, 380, 100, 260},
     {"Hang it on a wall of the restaurant.", "Or click Next.", 380, 100, 260},
     {"Items please your guests, but they cost money.", nullptr, 380, 100, 260},
     {"Open the group of wall decorations.", nullptr, 380, 100, 260},
     {"Well done. You know how to furnish your restaurant.", nullptr, 380, 100, 260},
     {"The adventure button tells the story so far. Open it and close it again.", nullptr, 300, 300, 260},
     {"That is all for this lesson. Click Complete to finish it.", nullptr, 300, 200, 260}},
    {{"Let us write a menu. Click the food menu button on the bottom bar.", nullptr, 300, 300, 260},
     {"This is your food menu. Click Add recipe.", nullptr, 520, 60, 260},
     {"This is the recipe book. Its tabs sort the recipes by course.", nullptr, 520, 60, 260},
     {"The arrows step through the recipes of a course.", nullptr, 520, 60, 260},
     {"Click here to open the list of recipes.", nullptr, 520, 60, 260},
     {"Pick a recipe from the list.", nullptr, 520, 60, 260},
     {"This list shows what the dish needs.", nullptr, 520, 60, 260},
     {"Put the dish on your menu with the add button.", nullptr, 520, 60, 260},
     {"Now open the food menu from the recipe book.", nullptr, 520, 60, 260},
     {"Your dish is on the menu.", nullptr, 520, 60, 260},
     {"Turn the pages with the arrows.", nullptr, 520, 60, 260},
     {"Click the drinks button to add a drink.", nullptr, 520, 60, 260},
     {"Choose a drink for the menu.", "Or click Next.", 520, 60, 260},
     {"Drinks sell well and need no cook.", nullptr, 520, 60, 260},
     {"These arrows change the menu's cover. Try them.", nullptr, 520, 60, 260},
     {"These change its text and its background.", nullptr, 520, 60, 260},
     {"Click a dish on the menu to open it in the recipe book.", nullptr, 520, 60, 260},
     {"These arrows set the dish's price.", nullptr, 520, 60, 260},
     {"Go back to the food menu.", nullptr, 520, 60, 260},
     {"Take a dish off the menu with the delete button.", "Or click Next.", 520, 60, 260},
     {"Your menu is ready. Click Complete to finish the lesson.", nullptr, 520, 60, 260}},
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

// A short rising tone per step, 8-bit mono.
std::vector<uint8_t> step_voice(int step) {
    std::vector<uint8_t> samples(2205);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = uint8_t(128 + ((i * size_t(4 + step) / 16) % 2 ? 40 : -40));
    writers::WavLayout layout;
    layout.bits = 8;
    return writers::make_wav(layout, samples);
}

// RESOURCE\Wav_tut<L>.res, an archive of long entry names: "TUT<L>-<NN>",
// one per step.
void write_voices(const std::string& out, int lesson) {
    std::vector<writers::ArchiveEntry> entries;
    for (size_t n = 1; n <= lessons[lesson - 1].size(); ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "TUT%d-%02d", lesson, int(n));
        entries.push_back({name, step_voice(int(n))});
    }
    char file[40];
    std::snprintf(file, sizeof file, "/RESOURCE/Wav_tut%d.res", lesson);
    writers::save(out + file, writers::make_reslx(entries));
}

std::vector<uint8_t> make_tutor_table() {
    return writers::make_image_table(writers::tutor_rows());
}

void write_data(const std::string& out) {
    writers::save(out + "/TEXTUREL/TUTORIN.TGA",
                  plat::make_tga(writers::tutor_sheet_width, writers::tutor_sheet_height,
                                 writers::tutor_sheet(), true));
    for (int lesson : {1, 2}) write_voices(out, lesson);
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

kit::SetTable tutor_window("INTERFAC", "TUTORIN", make_tutor_table);
kit::Registration reg("TutorialFuzz", 900, write_data, write_seeds);

}  // namespace
