#include "app/launch/all_types.h"

namespace Launch {

Runtime::TypeRegistry AllTypes() {
  Runtime::TypeRegistry types;

  return types;
}

}  // namespace Launch
