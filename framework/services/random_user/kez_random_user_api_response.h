/*
 * Mirrors the nesting of the JSON answer: a list of results, each with a picture, each with a
 * large image. The REST client uses the first result alone.
 */
#pragma once

#include <string>
#include <vector>

#include "runtime/reflect/type_builder.h"

// As much of the random-user service's answer as is used.
namespace Kezmo::RandomUserApi::Model {

struct KezRandomUserPicture {
  static void Describe(Runtime::TypeBuilder<KezRandomUserPicture>& type) {
    // The name has to match the key in the JSON.
    type.Field("large", &KezRandomUserPicture::large).Public();
  }

  // The REST client treats an empty one as no picture.
  std::string large;  ///< A URL.
};

struct KezRandomUser {
  static void Describe(Runtime::TypeBuilder<KezRandomUser>& type) {
    type.Field("picture", &KezRandomUser::picture).Public();
  }

  KezRandomUserPicture picture;
};

struct KezRandomUserApiResponse {
  static void Describe(Runtime::TypeBuilder<KezRandomUserApiResponse>& type) {
    type.Field("results", &KezRandomUserApiResponse::results).Public();
  }

  std::vector<KezRandomUser> results;
};

}  // namespace Kezmo::RandomUserApi::Model
