#pragma once

#include <string>

#include "framework/core/extensions/kez_string_ext.h"
#include "runtime/base/color.h"
#include "runtime/base/text.h"

/// Wraps a text in the tags of a rich-text label. Nothing is escaped, and a missing text counts as
/// empty. A Text::Argument is a number or a text.
namespace Kezmo::RichText::Extensions::KezStringExt {

using Kezmo::Extensions::NullableText;

std::string ToBold(NullableText src);
std::string ToItalic(NullableText src);
std::string ToUnderline(NullableText src);
std::string ToSubscript(NullableText src);
std::string ToSuperscript(NullableText src);

std::string ToLineFeed(NullableText src);
std::string ToTab(NullableText src);

/// The alpha is left out.
std::string ToColor(NullableText src, Runtime::Color value);
/// A colour's name, or its digits with their "#".
std::string ToColor(NullableText src, std::string_view value);

std::string ToPosition(NullableText src, const Runtime::Text::Argument& value);
std::string ToSize(NullableText src, const Runtime::Text::Argument& value);
std::string ToSizeIncrement(NullableText src, const Runtime::Text::Argument& value);
std::string ToSizeDecrement(NullableText src, const Runtime::Text::Argument& value);
std::string ToSizePercent(NullableText src, const Runtime::Text::Argument& value);

}  // namespace Kezmo::RichText::Extensions::KezStringExt
