#include "samples/types.h"

#include "samples/toy_dropper.h"

namespace Samples {

void RegisterSampleTypes(Runtime::TypeRegistry& types) { types.Add<ToyDropper>("samples"); }

}  // namespace Samples
