/*
 * Registers the type with an empty description, exposing nothing.
 */
#include "shell/EmptyUpdateStub.h"

void EmptyUpdateStub::Describe(eng::TypeInfo<EmptyUpdateStub>&) {}
