/*
 * Brings the engine's names into orvo, so that code including this header can write Array or
 * IOException without a prefix. The using declarations add no types of their own: a handler for
 * orvo::IOException catches what the engine throws as engine::IOException.
 */
#pragma once

// The vocabulary of the framework and the game: checked containers and pointers, errors, shapes.

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/core/array.h"
#include "engine/core/checked.h"
#include "engine/core/error.h"
#include "engine/core/pointers.h"
#include "engine/core/scope_exit.h"
#include "framework/base/maths/shapes.h"
#include "framework/base/maths/vector.h"

namespace orvo {

using engine::Array, engine::FixedArray, engine::Bytes, engine::ByteView;
using engine::AsBytes, engine::AsText, engine::ToBytes;
using engine::At, engine::Count, engine::Deref, engine::Div, engine::Mod;
using engine::Describe, engine::MessageOf;
using engine::DynamicCast, engine::MakeShared, engine::Ptr, engine::Shared;
using engine::ScopeExit;
using engine::ToInt, engine::ToLong;

using engine::ArgumentException;
using engine::ArgumentOutOfRangeException;
using engine::DiskFullException;
using engine::DivideByZeroException;
using engine::EOFException;
using engine::Exception;
using engine::FileGoneException;
using engine::FormatException;
using engine::IndexOutOfRangeException;
using engine::InvalidCastException;
using engine::InvalidOperationException;
using engine::IOException;
using engine::NotSupportedException;
using engine::NullReferenceException;
using engine::OverflowException;

// Declared only, which is enough for signatures that take a stream by reference. Code that calls a
// stream needs streams.h, which itself includes this header.
class InputStream;
class OutputStream;

}  // namespace orvo
