<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Zelto: history</source>
        <translation>Zelto&#xa0;: historique</translation>
    </message>
    <message>
        <source>computations, newest last</source>
        <translation>calculs, le plus récent en dernier</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Put back</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>&amp;Keep the history for the next start</source>
        <translation>Conserver l’&amp;historique pour le prochain démarrage</translation>
    </message>
    <message>
        <source>&amp;Working</source>
        <translation>Calcul &amp;détaillé</translation>
    </message>
</context>
<context>
    <name>WorkingView</name>
    <message>
        <source>Zelto: working</source>
        <translation>Zelto&#xa0;: calcul détaillé</translation>
    </message>
    <message>
        <source>working of the computation</source>
        <translation>calcul détaillé</translation>
    </message>
    <message>
        <source>Copy as &amp;text</source>
        <translation>Copier en &amp;texte</translation>
    </message>
    <message>
        <source>Copy as &amp;LaTeX</source>
        <translation>Copier en &amp;LaTeX</translation>
    </message>
    <message>
        <source>No computation yet: the working of the next one is shown here.</source>
        <translation>Pas encore de calcul&#xa0;: le prochain s’affichera ici en détail.</translation>
    </message>
    <message>
        <source>The last computation gave no result:</source>
        <translation>Le dernier calcul n’a donné aucun résultat&#xa0;:</translation>
    </message>
</context>
<context>
    <name>zelto</name>
    <message>
        <source>copied string is too long</source>
        <translation>le texte copié est trop long</translation>
    </message>
    <message>
        <source>user error</source>
        <translation>erreur d’utilisation</translation>
    </message>
    <message>
        <source>nospaces_at_all():input string is too long</source>
        <translation>nospaces_at_all()&#xa0;: le texte saisi est trop long</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>the text is too long to copy (more than 254 characters)</source>
        <translation>le texte est trop long pour être copié (plus de 254 caractères)</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>copié</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>pas assez de mémoire pour l’image</translation>
    </message>
    <message>
        <source>memory error</source>
        <translation>erreur de mémoire</translation>
    </message>
    <message>
        <source>zelto: file input error</source>
        <translation>zelto&#xa0;: erreur de lecture du fichier</translation>
    </message>
    <message>
        <source>compute &amp;vector length</source>
        <translation>Calculer la &amp;longueur du vecteur</translation>
    </message>
    <message>
        <source>&amp;normate vector</source>
        <translation>&amp;Normer le vecteur</translation>
    </message>
    <message>
        <source>compute &amp;end value of annual payments</source>
        <translation>Calculer la valeur &amp;finale des versements annuels</translation>
    </message>
    <message>
        <source>generate &amp;table of annual payments</source>
        <translation>Créer le &amp;tableau des versements annuels</translation>
    </message>
    <message>
        <source>&amp;paste clipboard to vector/task</source>
        <translation>&amp;Coller le presse-papiers comme vecteur/calcul</translation>
    </message>
    <message>
        <source>&amp;copy...</source>
        <translation>Cop&amp;ier...</translation>
    </message>
    <message>
        <source>... &amp;vector to clipboard (as text)</source>
        <translation>... le &amp;vecteur dans le presse-papiers (en texte)</translation>
    </message>
    <message>
        <source>... vector to &amp;clipboard (as bitmap)</source>
        <translation>... le vecteur dans le &amp;presse-papiers (en image)</translation>
    </message>
    <message>
        <source>... &amp;task to clipboard (as text)</source>
        <translation>... le &amp;calcul dans le presse-papiers (en texte)</translation>
    </message>
    <message>
        <source>... t&amp;ask to clipboard (as bitmap)</source>
        <translation>... le ca&amp;lcul dans le presse-papiers (en image)</translation>
    </message>
    <message>
        <source>recall M1</source>
        <translation>Rappeler M1</translation>
    </message>
    <message>
        <source>recall M2</source>
        <translation>Rappeler M2</translation>
    </message>
    <message>
        <source>filename &amp;options...</source>
        <translation>&amp;Options&#xa0;: nom de fichier...</translation>
    </message>
    <message>
        <source>main &amp;help-text</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>help on &amp;clipboard operations</source>
        <translation>Aide sur le &amp;presse-papiers</translation>
    </message>
    <message>
        <source>help on command-&amp;line arguments</source>
        <translation>Aide sur la ligne de co&amp;mmande</translation>
    </message>
    <message>
        <source>&amp;copy website URL to clipboard</source>
        <translation>Copier l’adresse du site &amp;web</translation>
    </message>
    <message>
        <source>license cond&amp;itions</source>
        <translation>Conditions de lic&amp;ence</translation>
    </message>
    <message>
        <source>&amp;About / Copyright-Information</source>
        <translation>À p&amp;ropos de Zelto / droits d’auteur</translation>
    </message>
    <message>
        <source>calculator</source>
        <translation>calculatrice</translation>
    </message>
    <message>
        <source>zelto: hint</source>
        <translation>zelto&#xa0;: remarque</translation>
    </message>
    <message>
        <source>The table of annual payments or withdrawals
has just been copied as bitmap to the clipboard.</source>
        <translation>Le tableau des versements ou retraits annuels
vient d’être copié en image dans le presse-papiers.</translation>
    </message>
    <message>
        <source>About Zelto</source>
        <translation>À propos de Zelto</translation>
    </message>
    <message>
        <source>license conditions</source>
        <translation>Conditions de licence</translation>
    </message>
    <message>
        <source>Zelto is free software under the MIT licence.

You may use, copy, modify, merge, publish, distribute, sublicense and sell
copies of it, free of charge, provided that the copyright notice and this
permission notice are included in all copies or substantial portions.

THE SOFTWARE IS PROVIDED &quot;AS IS&quot;, WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
IMPLIED. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY
CLAIM, DAMAGES OR OTHER LIABILITY ARISING FROM THE SOFTWARE OR ITS USE.

There are no fees. The full text is in the file LICENSE.</source>
        <translation>Zelto est un logiciel libre sous licence MIT.

Vous pouvez gratuitement en utiliser, copier, modifier, fusionner, publier,
distribuer, sous-licencier et vendre des copies, à condition que la mention
de droits d’auteur et la présente autorisation figurent dans toutes les
copies ou parties substantielles.

LE LOGICIEL EST FOURNI «&#xa0;EN L’ÉTAT&#xa0;», SANS GARANTIE D’AUCUNE SORTE, EXPRESSE
OU IMPLICITE. EN AUCUN CAS LES AUTEURS OU TITULAIRES DES DROITS NE POURRONT
ÊTRE TENUS RESPONSABLES DE TOUTE RÉCLAMATION, DE TOUT DOMMAGE OU DE TOUTE
AUTRE RESPONSABILITÉ DÉCOULANT DU LOGICIEL OU DE SON UTILISATION.

Il n’y a aucun frais. Le texte complet (en anglais, seul texte faisant foi)
se trouve dans le fichier LICENSE.</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>division par zéro</translation>
    </message>
    <message>
        <source>input error</source>
        <translation>erreur de saisie</translation>
    </message>
    <message>
        <source>comma has already been entered.
Multiple commata in angle-computations are not supported in this version of the program.</source>
        <translation>la virgule a déjà été saisie.
Les calculs d’angle avec plusieurs virgules ne sont pas pris en charge dans cette version du programme.</translation>
    </message>
    <message>
        <source>zelto: message</source>
        <translation>zelto&#xa0;: message</translation>
    </message>
    <message>
        <source>length of displayed vector:</source>
        <translation>longueur du vecteur affiché&#xa0;:</translation>
    </message>
    <message>
        <source>is not possible (length=0.0)</source>
        <translation>n’est pas possible (longueur=0.0)</translation>
    </message>
    <message>
        <source>normating vector</source>
        <translation>normer le vecteur</translation>
    </message>
    <message>
        <source>at least one vector has a length of |x| = 0 -&gt; therefor no angle calculation is possible</source>
        <translation>au moins un vecteur a une longueur |x| = 0 -&gt; aucun calcul d’angle n’est donc possible</translation>
    </message>
    <message>
        <source>zelto: user-entry error</source>
        <translation>zelto&#xa0;: erreur de saisie</translation>
    </message>
    <message>
        <source>zelto: usage hint</source>
        <translation>zelto&#xa0;: conseil d’utilisation</translation>
    </message>
    <message>
        <source>number of years too large (at most 32767)</source>
        <translation>nombre d’années trop grand (32767 au plus)</translation>
    </message>
    <message>
        <source>list file field error</source>
        <translation>erreur dans un champ du fichier de liste</translation>
    </message>
    <message>
        <source>zelto: file open error</source>
        <translation>zelto&#xa0;: impossible d’ouvrir le fichier</translation>
    </message>
    <message>
        <source>zelto: .ini file input error</source>
        <translation>zelto&#xa0;: erreur dans le fichier .ini</translation>
    </message>
    <message>
        <source>Euro currency conversion entry missing</source>
        <translation>entrée pour la conversion en euros manquante</translation>
    </message>
    <message>
        <source>Dollar currency conversion entry missing</source>
        <translation>entrée pour la conversion en dollars manquante</translation>
    </message>
    <message>
        <source>Euro currency conversion rate is not usable (0, negative or not finite): the default rate stays</source>
        <translation>le taux de conversion en euros est inutilisable (0, négatif ou non fini)&#xa0;: le taux par défaut est conservé</translation>
    </message>
    <message>
        <source>Dollar currency conversion rate is not usable (0, negative or not finite): the default rate stays</source>
        <translation>le taux de conversion en dollars est inutilisable (0, négatif ou non fini)&#xa0;: le taux par défaut est conservé</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>name of listfile for [KnL] ?</source>
        <translation>nom du fichier de liste pour [KnL]&#xa0;?</translation>
    </message>
    <message>
        <source>none found (built-in rates)</source>
        <translation>aucun trouvé (taux intégrés)</translation>
    </message>
    <message>
        <source>Zelto help</source>
        <translation>Aide de Zelto</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>Choose the list file</source>
        <translation>Choisir le fichier de liste</translation>
    </message>
    <message>
        <source>List files (*.dat);;All files (*)</source>
        <translation>Fichiers de liste (*.dat);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The name of the chosen file is longer than %1 characters.</source>
        <translation>Le nom du fichier choisi dépasse %1 caractères.</translation>
    </message>
    <message>
        <source>use right click/Menu/F10 for more commands</source>
        <translation>clic droit/Menu/F10 pour d’autres commandes</translation>
    </message>
    <message>
        <source>right click for more cmds</source>
        <translation>clic droit&#xa0;: autres commandes</translation>
    </message>
    <message>
        <source>[start %1]</source>
        <translation>[lancer %1]</translation>
    </message>
    <message>
        <source>[start PAINT]</source>
        <translation>[lancer Dessin]</translation>
    </message>
    <message>
        <source>[no paint app]</source>
        <translation>[pas de dessin]</translation>
    </message>
    <message>
        <source>
You can use a paint-program like %1 (&apos;%2&apos;) to view it.</source>
        <translation>
Vous pouvez la voir avec un logiciel de dessin comme %1 («&#xa0;%2&#xa0;»).</translation>
    </message>
    <message>
        <source>
You can use a paint-program to view it (none was found here: set ZELTO_PAINT_PROGRAM).</source>
        <translation>
Vous pouvez la voir avec un logiciel de dessin (aucun n’a été trouvé ici&#xa0;: définissez ZELTO_PAINT_PROGRAM).</translation>
    </message>
    <message>
        <source>list file &apos;%1&apos; not found</source>
        <translation>fichier de liste «&#xa0;%1&#xa0;» introuvable</translation>
    </message>
    <message>
        <source>list file &apos;%1&apos; cannot be read: %2</source>
        <translation>impossible de lire le fichier de liste «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>settings file &apos;%1&apos; cannot be read: %2</source>
        <translation>impossible de lire le fichier de réglages «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>list file &apos;%1&apos; has more than %2 rows: too many for a picture</source>
        <translation>le fichier de liste «&#xa0;%1&#xa0;» a plus de %2 lignes&#xa0;: trop pour une image</translation>
    </message>
    <message>
        <source>list file &apos;%1&apos; is being read</source>
        <translation>lecture du fichier de liste «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>history…</source>
        <translation>Historique…</translation>
    </message>
    <message>
        <source>zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>number of years is not a number</source>
        <translation>le nombre d’années n’est pas un nombre</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>point décimal</translation>
    </message>
    <message>
        <source>next field</source>
        <translation>champ suivant</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>égal</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>times</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>divisé par</translation>
    </message>
    <message>
        <source>open parenthesis</source>
        <translation>parenthèse ouvrante</translation>
    </message>
    <message>
        <source>close parenthesis</source>
        <translation>parenthèse fermante</translation>
    </message>
    <message>
        <source>scalar product</source>
        <translation>produit scalaire</translation>
    </message>
    <message>
        <source>vector product</source>
        <translation>produit vectoriel</translation>
    </message>
    <message>
        <source>length</source>
        <translation>longueur</translation>
    </message>
    <message>
        <source>dollar conversion</source>
        <translation>conversion en dollars</translation>
    </message>
    <message>
        <source>euro conversion</source>
        <translation>conversion en euros</translation>
    </message>
    <message>
        <source>fraction</source>
        <translation>fraction</translation>
    </message>
    <message>
        <source>compound interest</source>
        <translation>intérêts composés</translation>
    </message>
    <message>
        <source>capital from the list file</source>
        <translation>capital d’après le fichier de liste</translation>
    </message>
    <message>
        <source>end value of annual payments</source>
        <translation>valeur finale des versements annuels</translation>
    </message>
    <message>
        <source>entry to operand</source>
        <translation>saisie dans l’opérande</translation>
    </message>
    <message>
        <source>store in memory 1</source>
        <translation>mettre en mémoire 1</translation>
    </message>
    <message>
        <source>store in memory 2</source>
        <translation>mettre en mémoire 2</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>copier</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>coller</translation>
    </message>
    <message>
        <source>two or three components</source>
        <translation>deux ou trois composantes</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>angle</translation>
    </message>
    <message>
        <source>help</source>
        <translation>aide</translation>
    </message>
    <message>
        <source>change sign</source>
        <translation>changer de signe</translation>
    </message>
    <message>
        <source>backspace</source>
        <translation>retour arrière</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>effacer</translation>
    </message>
    <message>
        <source>key: %1</source>
        <translation>touche&#xa0;: %1</translation>
    </message>
    <message>
        <source>keys: %1</source>
        <translation>touches&#xa0;: %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>no key of its own; click it, or Tab to it and press Space</source>
        <translation>aucune touche dédiée ; cliquez dessus, ou atteignez-le avec Tab et appuyez sur Espace</translation>
    </message>
    <message>
        <source>component %1</source>
        <translation>composante %1</translation>
    </message>
    <message>
        <source>the keypad&apos;s decimal key</source>
        <translation>la touche décimale du pavé numérique</translation>
    </message>
    <message>
        <source>operand</source>
        <translation>opérande</translation>
    </message>
    <message>
        <source>pending operator</source>
        <translation>opérateur en attente</translation>
    </message>
    <message>
        <source>active field</source>
        <translation>champ actif</translation>
    </message>
    <message>
        <source>result</source>
        <translation>résultat</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>copied string is not a number, a vector or a task of numbers</source>
        <translation>le texte copié n’est ni un nombre, ni un vecteur, ni un calcul sur des nombres</translation>
    </message>
    <message>
        <source>%1 length units</source>
        <translation>%1 unités de longueur</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>un tube nommé (FIFO)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un périphérique en mode caractère</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un périphérique en mode bloc</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>pas un simple fichier</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>larger than %1</source>
        <translation>plus grand que %1</translation>
    </message>
    <message>
        <source>not a regular file (%1)</source>
        <translation>pas un fichier ordinaire (%1)</translation>
    </message>
    <message>
        <source>zelto: file output error</source>
        <translation>zelto&#xa0;: erreur d’écriture du fichier</translation>
    </message>
    <message>
        <source>The kept history
%1
is damaged or not a history of Zelto. It has been set aside as
%2
and a new history begins.</source>
        <translation>L’historique conservé
%1
est endommagé ou n’est pas un historique de Zelto. Il a été mis de côté sous
%2
et un nouvel historique commence.</translation>
    </message>
    <message>
        <source>The kept history cannot be read:
%1
It is left as it is; this run keeps no history.</source>
        <translation>Impossible de lire l’historique conservé&#xa0;:
%1
Il reste tel quel ; cette session ne conserve pas d’historique.</translation>
    </message>
    <message>
        <source>The kept history could not be removed:
%1</source>
        <translation>Impossible de supprimer l’historique conservé&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The history could not be kept:
%1
It is written again with the next computation.</source>
        <translation>L’historique n’a pas pu être conservé&#xa0;:
%1
Il sera réécrit au prochain calcul.</translation>
    </message>
    <message>
        <source>(pop-up menu: &quot;license conditions&quot;)</source>
        <translation>(menu contextuel&#xa0;: «&#xa0;Conditions de licence&#xa0;»)</translation>
    </message>
    <message>
        <source>The remembered settings
%1
are damaged or not Zelto&apos;s. They have been set aside as
%2
and the defaults are taken.</source>
        <translation>Les réglages mémorisés
%1
sont endommagés ou ne sont pas ceux de Zelto. Ils ont été mis de côté sous
%2
et les réglages par défaut s’appliquent.</translation>
    </message>
    <message>
        <source>The remembered settings cannot be read:
%1
They are left as they are; this run remembers nothing.</source>
        <translation>Impossible de lire les réglages mémorisés&#xa0;:
%1
Ils restent tels quels ; cette session ne mémorise rien.</translation>
    </message>
    <message>
        <source>The settings could not be remembered for the next start:
%1</source>
        <translation>Les réglages n’ont pas pu être mémorisés pour le prochain démarrage&#xa0;:
%1</translation>
    </message>
    <message>
        <source>capital from %1 to %2 in %3 years, %4 payments</source>
        <translation>capital de %1 à %2 en %3 ans, %4 versements</translation>
    </message>
    <message>
        <source>no capital yet: Kn, e.v., KnL or the table of annual payments draw it here</source>
        <translation>pas encore de capital&#xa0;: Kn, e.v., KnL ou le tableau l’affichent</translation>
    </message>
    <message>
        <source>Kn: capital %1 at %2 % a year</source>
        <translation>Kn&#xa0;: capital %1 à %2&#xa0;% par an</translation>
    </message>
    <message>
        <source>e.v.: payments of %1 at %2 % a year</source>
        <translation>e.v.&#xa0;: versements de %1 à %2&#xa0;% par an</translation>
    </message>
    <message>
        <source>KnL: list file &apos;%1&apos;</source>
        <translation>KnL&#xa0;: fichier de liste «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>table of annual payments: list file &apos;%1&apos;</source>
        <translation>tableau des versements&#xa0;: fichier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>after %1 years: %2</source>
        <translation>après %1 ans&#xa0;: %2</translation>
    </message>
    <message>
        <source>only the first %1 values are drawn</source>
        <translation>seules les %1 premières valeurs sont dessinées</translation>
    </message>
    <message>
        <source>years</source>
        <translation>années</translation>
    </message>
    <message>
        <source>capital (currency units)</source>
        <translation>capital (unités monétaires)</translation>
    </message>
    <message>
        <source>error: no result</source>
        <translation>erreur&#xa0;: aucun résultat</translation>
    </message>
    <message>
        <source>the zero vector</source>
        <translation>le vecteur nul</translation>
    </message>
    <message>
        <source>operand %1</source>
        <translation>opérande %1</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>saisie %1</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>nombre %1</translation>
    </message>
    <message>
        <source>pending operator %1</source>
        <translation>opérateur en attente %1</translation>
    </message>
    <message>
        <source>sum %1</source>
        <translation>somme %1</translation>
    </message>
    <message>
        <source>difference %1</source>
        <translation>différence %1</translation>
    </message>
    <message>
        <source>product %1</source>
        <translation>produit %1</translation>
    </message>
    <message>
        <source>quotient %1</source>
        <translation>quotient %1</translation>
    </message>
    <message>
        <source>scalar product %1</source>
        <translation>produit scalaire %1</translation>
    </message>
    <message>
        <source>vector product %1</source>
        <translation>produit vectoriel %1</translation>
    </message>
    <message>
        <source>angle %1 degrees</source>
        <translation>angle %1 degrés</translation>
    </message>
    <message>
        <source>length %1</source>
        <translation>longueur %1</translation>
    </message>
    <message>
        <source>unit vector %1</source>
        <translation>vecteur unitaire %1</translation>
    </message>
    <message>
        <source>a is the zero vector</source>
        <translation>a est le vecteur nul</translation>
    </message>
    <message>
        <source>b is the zero vector</source>
        <translation>b est le vecteur nul</translation>
    </message>
    <message>
        <source>the result is the zero vector</source>
        <translation>le résultat est le vecteur nul</translation>
    </message>
    <message>
        <source>parallel vectors: the vector product is zero</source>
        <translation>vecteurs parallèles&#xa0;: le produit vectoriel est nul</translation>
    </message>
    <message>
        <source>not to scale: arrows shorter than %1 pixels drawn longer</source>
        <translation>pas à l’échelle&#xa0;: flèches de moins de %1 pixels allongées</translation>
    </message>
    <message>
        <source>one tick: %1</source>
        <translation>une graduation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Error: no result (the last good diagram in grey)</source>
        <translation>Erreur&#xa0;: aucun résultat (le dernier diagramme valable en gris)</translation>
    </message>
    <message>
        <source>a is the zero vector: no projection</source>
        <translation>a est le vecteur nul&#xa0;: pas de projection</translation>
    </message>
    <message>
        <source>area of the parallelogram = |a x b| = %1</source>
        <translation>aire du parallélogramme = |a x b| = %1</translation>
    </message>
    <message>
        <source>a  operand %1</source>
        <translation>a  opérande %1</translation>
    </message>
    <message>
        <source>b  entry %1</source>
        <translation>b  saisie %1</translation>
    </message>
    <message>
        <source>b  number %1</source>
        <translation>b  nombre %1</translation>
    </message>
    <message>
        <source>a + b = %1</source>
        <translation>a + b = %1</translation>
    </message>
    <message>
        <source>a - b = %1</source>
        <translation>a - b = %1</translation>
    </message>
    <message>
        <source>a * %1 = %2</source>
        <translation>a * %1 = %2</translation>
    </message>
    <message>
        <source>a / %1 = %2</source>
        <translation>a / %1 = %2</translation>
    </message>
    <message>
        <source>a x b = %1</source>
        <translation>a x b = %1</translation>
    </message>
    <message>
        <source>angle = %1 degrees</source>
        <translation>angle = %1 degrés</translation>
    </message>
    <message>
        <source>|b| = %1 (unit vector on the unit circle)</source>
        <translation>|b| = %1 (vecteur unitaire sur le cercle unité)</translation>
    </message>
    <message>
        <source>b / |b| = %1</source>
        <translation>b / |b| = %1</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un lien symbolique</translation>
    </message>
    <message>
        <source>Zelto: diagram</source>
        <translation>Zelto&#xa0;: diagramme</translation>
    </message>
    <message>
        <source>vectors</source>
        <translation>vecteurs</translation>
    </message>
    <message>
        <source>capital</source>
        <translation>capital</translation>
    </message>
    <message>
        <source>diagram</source>
        <translation>diagramme</translation>
    </message>
    <message>
        <source>save the diagram</source>
        <translation>enregistrer le diagramme</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg);;PNG picture (*.png)</source>
        <translation>dessin SVG (*.svg);;image PNG (*.png)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>&amp;diagram…</source>
        <translation>&amp;Diagramme…</translation>
    </message>
    <message>
        <source>copy dia&amp;gram (as PNG)</source>
        <translation>Copier le dia&amp;gramme (en PNG)</translation>
    </message>
    <message>
        <source>copy diag&amp;ram (as SVG text)</source>
        <translation>Copier le diagramme (en te&amp;xte SVG)</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot open the folder %1: %2</source>
        <translation>impossible d’ouvrir le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 est un lien symbolique</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n’est pas un dossier</translation>
    </message>
    <message>
        <source>cannot look at the folder %1: %2</source>
        <translation>impossible d’examiner le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>%1 is not writable</source>
        <translation>%1 n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>cannot make private the folder %1: %2</source>
        <translation>impossible de rendre privé le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot lock the folder %1: %2</source>
        <translation>impossible de verrouiller le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is kept busy by another program</source>
        <translation>%1 est occupé par un autre programme</translation>
    </message>
    <message>
        <source>cannot make a temporary file in %1: %2</source>
        <translation>impossible de créer un fichier temporaire dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot make private %1: %2</source>
        <translation>impossible de rendre privé %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>impossible de remplacer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>impossible de supprimer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot set aside %1: %2</source>
        <translation>impossible de mettre de côté %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the value of %1 is longer than %2 bytes</source>
        <translation>la valeur de %1 dépasse %2 octets</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>neither XDG_CONFIG_HOME nor HOME names an absolute folder</source>
        <translation>ni XDG_CONFIG_HOME ni HOME ne désignent un dossier absolu</translation>
    </message>
    <message>
        <source>capital from %1: no result</source>
        <translation>capital à partir de %1&#xa0;: aucun résultat</translation>
    </message>
    <message>
        <source>the list file was read while the diagram was closed: open the diagram before the reading to chart it</source>
        <translation>liste lue avec le diagramme fermé&#xa0;: ouvrez-le avant la lecture</translation>
    </message>
    <message>
        <source>final value: %1</source>
        <translation>valeur finale&#xa0;: %1</translation>
    </message>
    <message>
        <source>the chart stops early, at year %1</source>
        <translation>la courbe s’arrête plus tôt, à l’année %1</translation>
    </message>
    <message>
        <source>the capital falls without time passing: a record of negative years or a start value</source>
        <translation>le capital baisse sans que le temps passe&#xa0;: une ligne d’années négatives ou une valeur de départ</translation>
    </message>
    <message>
        <source>no result: from year %1 on the capital is no finite number</source>
        <translation>aucun résultat&#xa0;: dès l’année %1, le capital n’est plus un nombre fini</translation>
    </message>
    <message>
        <source>no result: %1 is too large for a field</source>
        <translation>aucun résultat&#xa0;: %1 est trop grand pour un champ</translation>
    </message>
    <message>
        <source>payment added</source>
        <translation>versement</translation>
    </message>
    <message>
        <source>payment taken</source>
        <translation>retrait</translation>
    </message>
    <message>
        <source>a·b = |a| · %1 = %2</source>
        <translation>a·b = |a| · %1 = %2</translation>
    </message>
    <message>
        <source>|b| = %1 (unit vector on the unit sphere)</source>
        <translation>|b| = %1 (vecteur unitaire sur la sphère unité)</translation>
    </message>
    <message>
        <source>|b| = 0: the zero vector has no direction</source>
        <translation>|b| = 0&#xa0;: le vecteur nul n’a pas de direction</translation>
    </message>
    <message>
        <source>the vector product needs three components: nothing to draw</source>
        <translation>le produit vectoriel demande trois composantes&#xa0;: rien à dessiner</translation>
    </message>
    <message>
        <source>unit circle</source>
        <translation>cercle unité</translation>
    </message>
    <message>
        <source>unit sphere</source>
        <translation>sphère unité</translation>
    </message>
    <message>
        <source>area %1</source>
        <translation>aire %1</translation>
    </message>
    <message>
        <source>Error: no result</source>
        <translation>Erreur&#xa0;: aucun résultat</translation>
    </message>
    <message>
        <source>
Settings remembered in: %1
History kept in: %2</source>
        <translation>
Réglages mémorisés dans&#xa0;: %1
Historique conservé dans&#xa0;: %2</translation>
    </message>
    <message>
        <source>nowhere (neither the XDG variable nor HOME names an absolute folder)</source>
        <translation>nulle part (ni la variable XDG ni HOME ne désignent un dossier absolu)</translation>
    </message>
    <message>
        <source>%1, button %2</source>
        <translation>%1, bouton %2</translation>
    </message>
    <message>
        <source>The newest entries of the history could not be kept:
%1</source>
        <translation>Les entrées les plus récentes de l’historique n’ont pas pu être conservées&#xa0;:
%1</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>&amp;Parcourir…</translation>
    </message>
    <message>
        <source>The list-file name remembered in
%1
holds a control character. It is not taken; the list file is %2.</source>
        <translation>Le nom du fichier de liste mémorisé dans
%1
contient un caractère de contrôle. Il n’est pas repris ; le fichier de liste est %2.</translation>
    </message>
    <message>
        <source>larger</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>smaller</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>&amp;working…</source>
        <translation>Calc&amp;ul détaillé…</translation>
    </message>
    <message>
        <source>no result: %1</source>
        <translation>aucun résultat&#xa0;: %1</translation>
    </message>
    <message>
        <source>the zero vector has no direction</source>
        <translation>le vecteur nul n’a pas de direction</translation>
    </message>
    <message>
        <source>a vector of length 0 has no direction, so there is no angle</source>
        <translation>un vecteur de longueur 0 n’a pas de direction, il n’y a donc pas d’angle</translation>
    </message>
    <message>
        <source>a vector product needs three components</source>
        <translation>un produit vectoriel demande trois composantes</translation>
    </message>
    <message>
        <source>a value beyond what the fields hold (10^15 and more)</source>
        <translation>une valeur au-delà de ce que les champs contiennent (10^15 et plus)</translation>
    </message>
    <message>
        <source>the number of years must be a number below 32768</source>
        <translation>le nombre d’années doit être un nombre inférieur à 32768</translation>
    </message>
    <message>
        <source>every record of the list file %1, in its order: K = K · (1 + p/100)^n + Z; a record marked * adds Z every year: n times K = K · (1 + p/100) + Z</source>
        <translation>chaque ligne du fichier de liste %1, dans l’ordre&#xa0;: K = K · (1 + p/100)^n + Z ; une ligne marquée * ajoute Z chaque année&#xa0;: n fois K = K · (1 + p/100) + Z</translation>
    </message>
    <message>
        <source>no picture can be made</source>
        <translation>aucune image ne peut être créée</translation>
    </message>
    <message>
        <source>the name ends neither in .svg nor in .png</source>
        <translation>le nom ne se termine ni par .svg ni par .png</translation>
    </message>
    <message>
        <source>%1 — %2.</source>
        <translation>%1 — %2.</translation>
    </message>
    <message>
        <source>%1 — %2. Key %3</source>
        <translation>%1 — %2. Touche %3</translation>
    </message>
    <message>
        <source>%1 — %2. Keys %3</source>
        <translation>%1 — %2. Touches %3</translation>
    </message>
    <message>
        <source>Zelto %1

A calculator for vectors of two and three components
and for compound interest, annual payments and currencies.

Copyright (c) 2026 The Zelto developers.
Free software under the MIT licence
%2.</source>
        <translation>Zelto %1

Une calculatrice pour les vecteurs à deux et trois composantes,
les intérêts composés, les versements annuels et les devises.

Copyright (c) 2026 The Zelto developers.
Logiciel libre sous licence MIT
%2.</translation>
    </message>
    <message>
        <source>euro conversion: the first field divided by the euro rate of the settings file</source>
        <translation>conversion en euros&#xa0;: le premier champ divisé par le taux de l’euro du fichier de réglages</translation>
    </message>
    <message>
        <source>dollar conversion: the first field times the dollar rate of the settings file</source>
        <translation>conversion en dollars&#xa0;: le premier champ multiplié par le taux du dollar du fichier de réglages</translation>
    </message>
    <message>
        <source>types this digit into the active field</source>
        <translation>écrit ce chiffre dans le champ actif</translation>
    </message>
    <message>
        <source>deletes the last character of the active field</source>
        <translation>efface le dernier caractère du champ actif</translation>
    </message>
    <message>
        <source>moves the entry into the operand and clears the fields, to go on with a result</source>
        <translation>place la saisie dans l’opérande et vide les champs, pour continuer avec un résultat</translation>
    </message>
    <message>
        <source>stores the entry and the operand in memory 1 (the pop-up recalls them)</source>
        <translation>met la saisie et l’opérande en mémoire 1 (le menu contextuel les rappelle)</translation>
    </message>
    <message>
        <source>stores the entry and the operand in memory 2 (the pop-up recalls them)</source>
        <translation>met la saisie et l’opérande en mémoire 2 (le menu contextuel les rappelle)</translation>
    </message>
    <message>
        <source>opens a parenthesis: the task so far waits for its value</source>
        <translation>ouvre une parenthèse&#xa0;: le calcul en cours attend sa valeur</translation>
    </message>
    <message>
        <source>closes the parenthesis: its value goes into the waiting task</source>
        <translation>ferme la parenthèse&#xa0;: sa valeur va dans le calcul en attente</translation>
    </message>
    <message>
        <source>times: the operand times the number in the middle field</source>
        <translation>fois&#xa0;: l’opérande multiplié par le nombre du champ du milieu</translation>
    </message>
    <message>
        <source>plus: the operand plus the entry</source>
        <translation>plus&#xa0;: l’opérande plus la saisie</translation>
    </message>
    <message>
        <source>angle between the operand and the entry, in radians (middle field) and degrees (last field)</source>
        <translation>angle entre l’opérande et la saisie, en radians (champ du milieu) et en degrés (dernier champ)</translation>
    </message>
    <message>
        <source>minus: the operand minus the entry</source>
        <translation>moins&#xa0;: l’opérande moins la saisie</translation>
    </message>
    <message>
        <source>types the decimal point into the active field</source>
        <translation>écrit le point décimal dans le champ actif</translation>
    </message>
    <message>
        <source>divided by: the operand divided by the number in the middle field</source>
        <translation>divisé par&#xa0;: l’opérande divisé par le nombre du champ du milieu</translation>
    </message>
    <message>
        <source>makes the next field the active one</source>
        <translation>active le champ suivant</translation>
    </message>
    <message>
        <source>equals: computes the pending task</source>
        <translation>égal&#xa0;: calcule le calcul en attente</translation>
    </message>
    <message>
        <source>fraction bar: 3 a_b/c 4 is 3/4; pressed again, 3 a_b/c 4 a_b/c 5 is 3 4/5</source>
        <translation>barre de fraction&#xa0;: 3 a_b/c 4 donne 3/4 ; pressée de nouveau, 3 a_b/c 4 a_b/c 5 donne 3 4/5</translation>
    </message>
    <message>
        <source>switches between vectors of two and of three components</source>
        <translation>bascule entre vecteurs à deux et à trois composantes</translation>
    </message>
    <message>
        <source>clears the fields and the pending operator; the active field stays</source>
        <translation>efface les champs et l’opérateur en attente ; le champ actif reste</translation>
    </message>
    <message>
        <source>opens the help</source>
        <translation>ouvre l’aide</translation>
    </message>
    <message>
        <source>end value of yearly payments: payment ; rate in % per year ; years</source>
        <translation>valeur finale de versements annuels&#xa0;: versement ; taux en&#xa0;% par an ; années</translation>
    </message>
    <message>
        <source>vector product of the operand and the entry (three components)</source>
        <translation>produit vectoriel de l’opérande et de la saisie (trois composantes)</translation>
    </message>
    <message>
        <source>capital from the list file of payments year by year (its name: pop-up, filename options)</source>
        <translation>capital d’après le fichier de liste des versements, année par année (son nom&#xa0;: menu contextuel, Options&#xa0;: nom de fichier)</translation>
    </message>
    <message>
        <source>copies the task as text, after a result the vector, and shows it</source>
        <translation>copie le calcul en texte, après un résultat le vecteur, et l’affiche</translation>
    </message>
    <message>
        <source>scalar product of the operand and the entry</source>
        <translation>produit scalaire de l’opérande et de la saisie</translation>
    </message>
    <message>
        <source>length of the entry</source>
        <translation>longueur de la saisie</translation>
    </message>
    <message>
        <source>pastes a vector or a task from the clipboard</source>
        <translation>colle un vecteur ou un calcul depuis le presse-papiers</translation>
    </message>
    <message>
        <source>compound interest: capital ; rate in % per year ; years</source>
        <translation>intérêts composés&#xa0;: capital ; taux en&#xa0;% par an ; années</translation>
    </message>
    <message>
        <source>changes the sign of the active field</source>
        <translation>change le signe du champ actif</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot encode the PNG</source>
        <translation>impossible d’encoder le PNG</translation>
    </message>
    <message>
        <source>Filename refers to a directory</source>
        <translation>le nom de fichier désigne un dossier</translation>
    </message>
    <message>
        <source>

Home page: %1
Settings file read: %2</source>
        <translation>

Site web&#xa0;: %1
Fichier de réglages lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>none was found, so the built-in rates %1 and %2 are in use</source>
        <translation>aucun, les taux intégrés %1 et %2 s’appliquent donc</translation>
    </message>
    <message>
        <source>After hitting the &apos;OK&apos; button below, the angle alpha (in RADians)
will be displayed in the second coordinate field
and the angle converted to DEGree in the third field.</source>
        <translation>Après un clic sur le bouton «&#xa0;OK&#xa0;» ci-dessous, l’angle alpha (en RADIANS)
s’affiche dans le deuxième champ de coordonnées
et l’angle converti en DEGRÉS dans le troisième.</translation>
    </message>
    <message>
        <source>
The detailed calculation of cos(alpha) = (a*b) / ( |a| * |b| )
(including the conversion of alpha to DEGrees)
has just been copied as bitmap to the clipboard.</source>
        <translation>
Le calcul détaillé de cos(alpha) = (a*b) / ( |a| * |b| )
(y compris la conversion d’alpha en DEGRÉS)
vient d’être copié en image dans le presse-papiers.</translation>
    </message>
</context>
</TS>
