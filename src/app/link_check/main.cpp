// The program of the features' link checks: it only has to link, with every object of one feature in it.
int main() {
    return 0;
}
