#include "model/ModelPrefill.h"

TModelPrefill& ModelPrefill()
{
    static TModelPrefill prefill;
    return prefill;
}
