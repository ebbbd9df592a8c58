/*
 * Registers the type with no fields or methods to expose.
 */
#include "shell/EmptyBehaviour3.h"

void EmptyBehaviour3::Describe(eng::TypeInfo<EmptyBehaviour3>&) {}
