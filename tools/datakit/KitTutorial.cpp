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

// Each lesson has a step for each stage of its step machine, at 800 x 600
// positions.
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
    {{"Let us run the restaurant. Click the staff button on the bottom bar.", nullptr, 480, 60, 300},
     {"This is the staff screen. Click Hire.", nullptr, 480, 60, 300},
     {"Switch to the other staff with the view buttons.", nullptr, 480, 60, 300},
     {"Hire a captain, a server, a receptionist and a kitchen porter.", "Then click Next.", 480, 60, 300},
     {"Guests check in at a reception desk. Place one from the interior panel.", nullptr, 480, 60, 300},
     {"These buttons add items and take them away.", nullptr, 480, 60, 300},
     {"Taking an item away sells it for part of its price.", nullptr, 480, 60, 300},
     {"Open the staff screen again.", nullptr, 480, 60, 300},
     {"The switch button shows the list of all your staff.", "Or click Next.", 480, 60, 300},
     {"Select your kitchen porter in the list.", nullptr, 480, 60, 300},
     {"Here you raise a salary or let someone go.", nullptr, 480, 60, 300},
     {"Open the restaurant with the open button.", nullptr, 480, 60, 300},
     {"These buttons set the speed of the game.", nullptr, 480, 60, 300},
     {"Stop the game and play it again.", nullptr, 480, 60, 300},
     {"The game waits while it is stopped.", nullptr, 480, 60, 300},
     {"Open the report book with the report button.", nullptr, 300, 200, 300},
     {"Click the reports page.", nullptr, 300, 200, 300},
     {"These buttons turn to the report pages.", nullptr, 300, 200, 300},
     {"The rating page tells how your guests like the restaurant.", nullptr, 300, 200, 300},
     {"Each rating has its own bar.", nullptr, 300, 200, 300},
     {"Now click the goals page.", nullptr, 300, 200, 300},
     {"Click the goal tab to read your goals.", nullptr, 300, 200, 300},
     {"Reach the goals to win the scenario.", nullptr, 300, 200, 300},
     {"That is all for this lesson. Click Complete to finish it.", nullptr, 300, 200, 300}},
    {{"Click the kitchen on this floor to select it.", nullptr, 480, 60, 300},
     {"Place a food lift from the kitchen items.", "Then click Next.", 480, 60, 300},
     {"The lift carries dishes between the floors.", nullptr, 480, 60, 300},
     {"Now place the stairs.", "Then click Next.", 480, 60, 300},
     {"Go up to the top floor with the floor buttons.", nullptr, 480, 60, 300},
     {"Open the interior panel.", nullptr, 480, 60, 300},
     {"Open the group of tables.", nullptr, 480, 60, 300},
     {"Place a table set for your guests.", "Then click Next.", 480, 60, 300},
     {"Table cloths make a table nicer.", nullptr, 480, 60, 300},
     {"Open the recipe book.", nullptr, 480, 60, 300},
     {"Here you see what a recipe needs.", nullptr, 20, 380, 300},
     {"Find the crepes among the desserts, then go one floor down.", nullptr, 20, 380, 300},
     {"Crepes need a pan. Place one in the kitchen, then open the recipe book.", nullptr, 20, 380, 300},
     {"The quality of an ingredient can be chosen here.", nullptr, 20, 380, 300},
     {"The stars tell how good the recipe is.", nullptr, 20, 380, 300},
     {"Duplicate the recipe to make your own version.", "Then click Next.", 20, 380, 300},
     {"That is all for this lesson. Click Complete to finish it.", nullptr, 20, 380, 300}},
    {{"A cooking contest is near. Travel to the contest hall and register, then click Next.", nullptr, 250,
      400, 300},
     {"Click Join to register your restaurant.", nullptr, 250, 400, 300},
     {"Pick the chef who will cook in the contest.", nullptr, 250, 400, 300},
     {"The list shows the contests and their dates.", nullptr, 250, 400, 300},
     {"Click Enter to go to the contest.", nullptr, 250, 400, 300},
     {"Here the contest cooks get ready.", nullptr, 250, 400, 300},
     {"Click the recipe box to choose a dish.", nullptr, 250, 400, 300},
     {"Choose the mixed casserole among the main courses.", nullptr, 250, 400, 300},
     {"Click Go to start cooking.", nullptr, 250, 400, 300},
     {"The cooking has begun.", "Click Next when you are ready.", 250, 400, 300},
     {"Play a mini-game to cook better.", nullptr, 250, 400, 300},
     {"Leave the contest with the quit button.", nullptr, 250, 400, 300},
     {"That is all for this lesson. Click Complete to finish it.", nullptr, 250, 400, 300}},
    {{"Open the interior panel and choose the rooms.", nullptr, 480, 60, 300},
     {"These are the rooms you can add.", "Click Next.", 480, 60, 300},
     {"Rooms give a restaurant its kitchen, dining rooms and toilets.", nullptr, 480, 60, 300},
     {"Pick the toilet.", nullptr, 480, 60, 300},
     {"Draw the toilet on the floor.", nullptr, 480, 60, 300},
     {"Click Add room to select a room.", nullptr, 480, 60, 300},
     {"A selected room can be moved and resized.", nullptr, 480, 60, 300},
     {"Click Next to learn how to take a room away.", nullptr, 480, 60, 300},
     {"Click Delete room, then double-click the toilet.", nullptr, 480, 60, 300},
     {"Furnish the toilets and a dining room: a wall mirror, a flower stand and a door in each.",
      "Then click Next.", 480, 60, 300},
     {"Lay a table cloth and hang a ceiling light.", nullptr, 480, 60, 300},
     {"Double-click the table to see its details.", nullptr, 480, 60, 300},
     {"This panel tells all about an item.", nullptr, 480, 60, 300},
     {"Choose an amenity for the table.", nullptr, 480, 60, 300},
     {"The amenities make a table nicer.", nullptr, 480, 60, 300},
     {"Apply your choice and confirm it.", nullptr, 480, 60, 300},
     {"The details of the light work the same way.", nullptr, 480, 60, 300},
     {"Put the spicy marinade on the food menu.", nullptr, 480, 60, 300},
     {"Open the food menu and click the dish to assign a chef.", nullptr, 480, 60, 300},
     {"Pick the chefs who may cook it.", nullptr, 480, 60, 300},
     {"Choose a chef from the list.", nullptr, 480, 60, 300},
     {"The chosen chef cooks the dish from now on.", nullptr, 480, 60, 300},
     {"Click OK to keep the choice.", nullptr, 480, 60, 300},
     {"Dishes need ingredients.", nullptr, 480, 60, 300},
     {"Buy the last ingredient from a supplier.", nullptr, 480, 60, 300},
     {"A guest wants to talk to you.", "Click Next.", 480, 60, 300},
     {"Open the customer screen.", nullptr, 480, 60, 300},
     {"Select a guest in the list.", nullptr, 480, 60, 300},
     {"Open the guest's profile.", nullptr, 480, 60, 300},
     {"This is what the guest likes.", nullptr, 480, 60, 300},
     {"Now open the complaints.", nullptr, 480, 60, 300},
     {"Guests complain when something is wrong.", nullptr, 480, 60, 300},
     {"Listen to your guests and they come back.", nullptr, 480, 60, 300},
     {"Well done. Your restaurant is ready for its guests.", nullptr, 480, 60, 300},
     {"That is all for this lesson. Click Complete to finish it.", nullptr, 480, 60, 300}},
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
    for (int lesson = 1; lesson <= 6; ++lesson) write_voices(out, lesson);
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
