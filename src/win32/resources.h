#pragma once

// Resource ids shared by varnholt.rc and the code.
#define VARNHOLT_ICON 1
