#include "printsel/required_forms.h"

namespace tax95 {

int FormRequired(Context&, std::string_view code) { return code == "1040" ? kNeeded : kNotNeeded; }

}  // namespace tax95
