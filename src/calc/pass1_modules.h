// The modules of calculation pass 1, in the order in which they run.
#pragma once

#include "shared/context.h"

namespace tax95 {

void Calc4797(Context& ctx);
void Calc4684(Context& ctx);
void Calc2119(Context& ctx);
void Calc6252(Context& ctx);
void Calc8824(Context& ctx);
void Calc4797Summary(Context& ctx);
void Calc4972(Context& ctx);
void CalcPensions(Context& ctx);
void Calc8814Children(Context& ctx);
void Calc8814Forms(Context& ctx);
void CalcSchD(Context& ctx);
void Calc2555(Context& ctx);

}  // namespace tax95
