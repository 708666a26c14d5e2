// The tutorial state: the lesson that runs (0 for none), its steps read from
// "TUTORIAL\tutNN.res" and the step shown in the tutorial window.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class FileTxt;

// One step of a lesson: its text, where the tutorial window stands (800 x 600
// design coordinates) and how large it is (the height from the text), and
// the four values of its "HINT" line.
struct TutorialStep {
    static constexpr int text_size = 1500;
    char text[text_size];
    int32_t x, y;
    int32_t width, height;
    int32_t hint[4];
};

class Tutorial {
  public:
    // The step count is a signed byte.
    static constexpr int max_steps = 127;
    static constexpr int first_room = 20, room_step = 10;
    static constexpr int max_line = 1000;
    static constexpr int max_tag = 9;
    static constexpr const char* file_template = "TUTORIAL\\tut00.res";

    Tutorial() { clear(); }
    Tutorial(const Tutorial&) = delete;
    Tutorial& operator=(const Tutorial&) = delete;

    // Every value 0, no steps (nothing freed).
    void clear();
    // Frees the steps and allows saving again.
    void free_steps();
    // Stops the voice clip, clears the lesson and frees the steps.
    void stop();
    // Stops any running lesson, pauses the game, loads the lesson's steps,
    // places the window for the first step and runs the lesson's set-up. A
    // missing lesson file is fatal.
    void start(int lesson_no);
    // The next step, placed; nothing on the last step or without steps.
    void next_step();
    // The running lesson's clean-up; call set_finished before and stop after.
    void clean_up_lesson();
    // Enters the lowest storey of the first restaurant carrying that name
    // and moves the camera to it; nothing when none does.
    static void focus_restaurant(const char* name);

    int get_lesson() const { return lesson; }
    bool is_active() const { return lesson != 0; }
    int get_step_no() const { return current_step; }
    // The stage reached in the lesson: its current step.
    int get_stage() const { return current_step; }
    int get_step_count() const { return step_count; }
    // The step shown; null while no steps are loaded.
    const TutorialStep* get_step() const { return steps.empty() ? nullptr : &steps[size_t(current_step)]; }
    bool is_finished() const { return finished != 0; }
    void set_finished() { finished = 1; }

    // Reads the lesson's step file (the reader is at its start).
    void read_steps(FileTxt& file, const char* path);
    // "TUTORIAL\tutNN.res" with the lesson's tens and units digits.
    static void make_file_name(char* out, int size, int lesson_no);

    // The running lesson 1 to 6 (0 none) and its step shown, 0-based.
    // Tests set them to mimic a lesson.
    int8_t lesson = 0;
    int8_t current_step = 0;

  private:
    void load_steps();
    void place_window() const;
    void set_up_lesson();
    TutorialStep* add_step();

    std::vector<TutorialStep> steps;
    int8_t step_count = 0;
    uint8_t finished = 0;
};

extern Tutorial tutorial;
