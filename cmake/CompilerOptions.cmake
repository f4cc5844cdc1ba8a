# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

# Options every target of the project builds with.
option(QUORVANT_WERROR "Treat compiler warnings as errors (CI builds with it)" OFF)

add_library(quorvant_options INTERFACE)
target_compile_options(quorvant_options INTERFACE
    -Wall -Wextra -Wpedantic
    # The money arithmetic rounds where it says; no fused multiply-add may
    # skip a rounding.
    -ffp-contract=off)
if(QUORVANT_WERROR)
    target_compile_options(quorvant_options INTERFACE -Werror)
endif()
if(QUORVANT_SANITIZE)
    target_compile_options(quorvant_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(quorvant_options INTERFACE -fsanitize=address,undefined)
endif()

# Hardened as Debian builds its packages: checked string and memory calls
# where the optimiser can see the sizes, and relocations resolved and made
# read-only at start-up. Not with the sanitizers, which check more.
if(NOT QUORVANT_SANITIZE AND NOT QUORVANT_FUZZ)
    target_compile_definitions(quorvant_options INTERFACE
        $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    target_link_options(quorvant_options INTERFACE LINKER:-z,relro LINKER:-z,now)
endif()
