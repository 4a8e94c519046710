/*
 * Declares the single entry point for registering the core services.
 */
#pragma once

namespace landslide
{
void RegisterCore();
}
