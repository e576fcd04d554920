#pragma once

#include "runtime/flow/script.h"

namespace Runtime {
class Material;
}  // namespace Runtime

namespace Kezmo::APP_NAME {

/// Tries out a material's fade on the mesh of its object.
class deneme : public Runtime::Script {
 public:
  static void Describe(Runtime::TypeBuilder<deneme>& type);

  /// Fades `mat` itself, so everything else that wears it fades too.
  void sadsas();

  Runtime::Ref<Runtime::Material> mat;
};

}  // namespace Kezmo::APP_NAME
