#include "firm/CookCont.h"

void CookCont::process_closing() {}
