#ifndef HOTSPOTITEMFACTORY_H
#define HOTSPOTITEMFACTORY_H

class HotspotItemWidget;

// The editor item of a hotspot kind (type code 0 to 10), folded and without
// a hotspot; null for any other code.
HotspotItemWidget* createHotspotItem(int type);

#endif // HOTSPOTITEMFACTORY_H
