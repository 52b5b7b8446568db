// Placeholder stages of the surface model until they are built: they leave the mesh as it is.
#include "surface/surface.h"

double surface_height(double, double) { return 0.0; }
void build_mesh(double, double, double, double, int16_t, int16_t, double, double, float*, float*,
                float*, double&, double&, double&, double&, double&, double*, int16_t*, int16_t*,
                uint8_t*) {}
void shade_mesh(int16_t, int16_t, const float*, const float*, const float*, uint8_t*,
                const double*) {}
void project_mesh(int16_t, int16_t, float*, float*, float*, double, double, double, double,
                  double) {}
void sort_quads(int32_t, float*, int16_t*, int16_t*) {}
