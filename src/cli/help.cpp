#include "help.h"

namespace varnholt::cli {

const std::string_view general_help = R"(Usage: varnholt-cli COMMAND [OPTIONS]

Plans fighters from the command line with the same figures as the window.

Commands:
  fighter   one fighter sheet
  table     every fighter the window can build for one Status, height, cut and build
  all       every fighter of every admitted entry, as CSV

Run 'varnholt-cli COMMAND --help' for the options of a command.
)";

const std::string_view fighter_help
    = R"(Usage: varnholt-cli fighter --status N --height H --template NAME [OPTIONS]

Prints T, the six stats, the weight, the three rating lines and the description.

  --status N        Status, 0 and above (above 28 counts as 28)
  --height H        height, -2 to 25
  --template NAME   slugger, clincher, ropist, dancer, sissy, flasher, balanced
  --cut LEVEL       low (default), normal, high
  --build BUILD     very-light, light, little-light, normal (default), little-heavy,
                    heavy, very-heavy
  --bias STAT       str, spd, agl, none (default)
  --kp LEVEL        none (default), little, lot; a flasher always has lot
  --chn LEVEL       low, average (default), high
  --cnd LEVEL       low, average (default), high
  --format FORMAT   text (default), json
  --help            this text

Exit codes: 0 done, 1 an entry the window refuses, 2 an unknown option or value.
)";

const std::string_view table_help = R"(Usage: varnholt-cli table --status N --height H [OPTIONS]

Lists every template, bias, KP, CHN and CND choice for these entries: 684 fighters,
a flasher once per bias, CHN and CND (always with KP lot). Heights, cuts, builds
and the choices also take a range in the list's order (0..5, light..heavy),
a list (normal,high or 0,3,7..9) or any, to search them all at once.

  --status N        Status, 0 and above (above 28 counts as 28)
  --height H        height, -2 to 25; or a range, a list, any
  --cut LEVEL       low (default), normal, high
  --build BUILD     very-light, light, little-light, normal (default), little-heavy,
                    heavy, very-heavy
  --template NAME   slugger, clincher, ropist, dancer, sissy, flasher, balanced
                    (default: any)
  --bias STAT       str, spd, agl, none (default: any)
  --kp LEVEL        none, little, lot (default: any); a flasher always has lot
  --chn LEVEL       low, average, high (default: any)
  --cnd LEVEL       low, average, high (default: any)
  --min FIELD=V     only fighters with FIELD at least V; FIELD as for --sort
  --max FIELD=V     only fighters with FIELD at most V; both may be repeated
  --sort FIELD      STR, KP, SPD, AGL, CHN, CND, weight (lowest first) or
                    end, stun, end_percent, scoring (highest first); ties keep list order
  --top K           only the first K rows
  --format FORMAT   text (default: a line stating the search, then a table that
                    fits 80 columns; "avg" stands for average), csv, json
  --help            this text

Where the full names would not fit, the text table shortens them: cut lo, nrm, hi;
build vl, l, ll, n, lh, h, vh; template slug, clin, rope, danc, siss, flas, bal;
KP -, +, ++; CHN and CND lo, avg, hi.

Exit codes: 0 done, also when no fighter matches; 1 an entry the window refuses;
2 an unknown option or value.
)";

const std::string_view all_help = R"(Usage: varnholt-cli all

Writes every fighter of every admitted entry as CSV to standard output: Status 0 to 28,
height -2 to 25, every cut, build, template, bias and KP, CHN and CND level, in that
nesting order (12,891,312 rows after the header). Flasher rows keep the KP column of the
loop but always carry the figures of KP lot. A progress bar goes to standard error when
it is a terminal.

  --help            this text
)";

} // namespace varnholt::cli
