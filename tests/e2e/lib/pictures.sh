# Comparing pictures by their pixels alone, whatever text chunks their files carry. Sourced.

# Number of pixels that differ between two pictures of the same size.
pixels_differing() {
  compare -metric AE "$1" "$2" null: 2>&1 || true
}

# Whether two pictures show the same pixels.
same_pixels() {
  [[ $(pixels_differing "$1" "$2") == 0 ]]
}
