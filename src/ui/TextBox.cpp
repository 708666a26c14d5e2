#include "ui/TextBox.h"

TextBox* focused_text_box = nullptr;
