<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AbstractExercise</name>
    <message>
        <location filename="../src/exercises/abstractexercise.cpp" line="+96"/>
        <source>Échec</source>
        <translation>Failure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Impossible d&apos;ouvrir le fichier spécifié !</source>
        <translation>Cannot open the chosen file!</translation>
    </message>
    <message>
        <location line="+425"/>
        <source>Exercice réalisé</source>
        <translation>Exercise done</translation>
    </message>
    <message>
        <location line="+236"/>
        <source>Exercice en cours</source>
        <translation>Exercise in progress</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+9"/>
        <source>Clics Faux : </source>
        <translation>Wrong clicks: </translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+9"/>
        <source>Clics Justes : </source>
        <translation>Right clicks: </translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Question abandonnée</source>
        <translation>Question given up</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Exercice n°%1</source>
        <translation>Exercise %1</translation>
    </message>
    <message>
        <location line="+76"/>
        <source> Exercice N°%1</source>
        <translation> Exercise %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Exercice terminé</source>
        <translation>Exercise finished</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nombre Clics Faux : </source>
        <translation>Number of wrong clicks: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nombre de clics justes : </source>
        <translation>Number of right clicks: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nombre d&apos;abandon(s) : </source>
        <translation>Number of questions given up: </translation>
    </message>
</context>
<context>
    <name>DotlineRules</name>
    <message>
        <location filename="../src/exercises/dotlinerules.cpp" line="+32"/>
        <source>croissant</source>
        <translation>ascending</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>décroissant</source>
        <translation>descending</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Tu as réussi %1 exercice(s) sur %2 en %3</source>
        <translation>You got %1 exercise(s) out of %2 right in %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bravo, tu as réussi l&apos;exercice en %1 !</source>
        <translation>Well done, you finished the exercise in %1!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bravo, tu as réussi les %1 exercices en %2 !</source>
        <translation>Well done, you finished the %1 exercises in %2!</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Exercice N°%1</source>
        <translation>Exercise %1</translation>
    </message>
</context>
<context>
    <name>ExerciceDevine</name>
    <message>
        <location filename="../src/exercises/exercicedevine.cpp" line="+35"/>
        <source>Devine le suivant</source>
        <translation>Guess the next</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Exercice n°%1</source>
        <translation>Exercise %1</translation>
    </message>
</context>
<context>
    <name>ExercicePointeClique</name>
    <message>
        <location filename="../src/exercises/exercicepointeclique.cpp" line="+11"/>
        <source>Pointe et Clique</source>
        <translation>Point and click</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Exercice n°%1</source>
        <translation>Exercise %1</translation>
    </message>
</context>
<context>
    <name>ExerciceSauts</name>
    <message>
        <location filename="../src/exercises/exercicesauts.cpp" line="+19"/>
        <source>Sauts</source>
        <translation>Jumps</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Exercice sans titre</source>
        <translation>Untitled exercise</translation>
    </message>
</context>
<context>
    <name>ExerciceSuiteContinue</name>
    <message>
        <location filename="../src/exercises/exercicesuitecontinue.cpp" line="+12"/>
        <source>Suite continue</source>
        <translation>Continuous sequence</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Exercice n°%1</source>
        <translation>Exercise %1</translation>
    </message>
</context>
<context>
    <name>GrovaneMainWindowStateMachineV1</name>
    <message>
        <location filename="../src/mainwindow/grovanemainwindowstatemachinev1.cpp" line="+133"/>
        <source>Choisis un module en cliquant sur le bouton &lt;b&gt;Ouverture&lt;/b&gt; du parchemin, les zones de lancement des exercices disponibles deviendront alors actives.</source>
        <translation>Choose a module with the &lt;b&gt;Open&lt;/b&gt; button of the scroll: the zones that start the available exercises will then become active.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grovanemainwindow.cpp" line="+130"/>
        <source>Clique sur la flèche d&apos;une des zones actives pour lancer un exercice.&lt;br/&gt;Tu peux voir les zones actives en appuyant sur la barre d&apos;espace.</source>
        <translation>Click the arrow of an active zone to start an exercise.&lt;br/&gt;Hold the space bar to see the active zones.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grovanemainwindowstatemachinev1.cpp" line="+2"/>
        <location filename="../src/mainwindow/grovanemainwindowstatemachinev1menus.cpp" line="+156"/>
        <source>On y va ?</source>
        <translation>Shall we go?</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grovanemainwindowstatemachinev1menus.cpp" line="+55"/>
        <source>Authentification impossible : %1 Vous travaillez en anonyme.</source>
        <translation>Sign-on failed: %1 You are working anonymously.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grovanemainwindowstatemachinev1.cpp" line="+164"/>
        <source>GrovaneMainWindow</source>
        <translation>GrovaneMainWindow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Ouvrir un module...</source>
        <translation>&amp;Open a module...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Éditer un module...</source>
        <translation>&amp;Edit a module...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mode &amp;Démo</source>
        <translation>&amp;Demo mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Journal de mes activités</source>
        <translation>My activity &amp;log</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Authentification</source>
        <translation>&amp;Sign on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exercices</source>
        <translation>&amp;Exercises</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Langues</source>
        <translation>&amp;Languages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Utilisateur</source>
        <translation>&amp;User</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grovanemainwindowstatemachinev1menus.cpp" line="-166"/>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/grovanemainwindowstatemachinev1.cpp" line="-214"/>
        <source>Un autre utilisateur occupe le nom de partage de la connexion : la connexion n&apos;est pas partagée avec les autres applications.</source>
        <translation>Another user holds the name used to share the sign-on: the sign-on is not shared with the other applications.</translation>
    </message>
</context>
<context>
    <name>MaiaObject</name>
    <message>
        <location filename="../lib/maia/maiaobject.cpp" line="+367"/>
        <source>parse error: invalid xml-rpc. not conforming to spec.</source>
        <translation>parse error: invalid xml-rpc. not conforming to spec.</translation>
    </message>
</context>
<context>
    <name>OmbrixAproposV1</name>
    <message>
        <location filename="../lib/ombrixaproposv1/ombrixaproposv1.cpp" line="+219"/>
        <source>A propos de</source>
        <translation>About</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Posez votre question sur le forum des utilisateurs ...</source>
        <translation>Ask your question on the users&apos; forum ...</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fermer la boite à propos</source>
        <translation>Close the About box</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Présentation</source>
        <translation>Overview</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aide intégrée</source>
        <translation>Built-in help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ressources</source>
        <translation>Resources</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nouveautés</source>
        <translation>What&apos;s new</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forum</source>
        <translation>Forum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contribuez</source>
        <translation>Contribute</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&lt;h3&gt;Soutenez le projet&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Faites appel aux services de l&apos;éditeur pour vos formations et vos déploiements (&lt;a href=&apos;https://www.nubrant.example/services&apos;&gt;nos services&lt;/a&gt;).&lt;/li&gt;&lt;li&gt;Faites un don à l&apos;association des utilisateurs (&lt;a href=&apos;https://asso.nubrant.example/don&apos;&gt;faire un don&lt;/a&gt;).&lt;/li&gt;&lt;li&gt;Aidez les autres utilisateurs sur le forum (&lt;a href=&apos;https://forum.nubrant.example/&apos;&gt;le forum&lt;/a&gt;).&lt;/li&gt;&lt;li&gt;Traduisez le logiciel dans votre langue : écrivez à la liste de diffusion des développeurs (&lt;a href=&apos;https://listes.nubrant.example/dev&apos;&gt;la liste&lt;/a&gt;).&lt;/li&gt;&lt;li&gt;Parlez-en autour de vous !&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>&lt;h3&gt;Support the project&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Call on the publisher&apos;s services for your training and roll-outs (&lt;a href=&apos;https://www.nubrant.example/services&apos;&gt;our services&lt;/a&gt;).&lt;/li&gt;&lt;li&gt;Make a donation to the users&apos; association (&lt;a href=&apos;https://asso.nubrant.example/don&apos;&gt;make a donation&lt;/a&gt;).&lt;/li&gt;&lt;li&gt;Help other users on the forum (&lt;a href=&apos;https://forum.nubrant.example/&apos;&gt;the forum&lt;/a&gt;).&lt;/li&gt;&lt;li&gt;Translate the program into your language: write to the developers&apos; mailing list (&lt;a href=&apos;https://listes.nubrant.example/dev&apos;&gt;the list&lt;/a&gt;).&lt;/li&gt;&lt;li&gt;Tell the people around you about it!&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>À propos</source>
        <translation>About</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Le contenu de cette page est téléchargé à son ouverture.</source>
        <translation>The content of this page is downloaded when you open it.</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>A Propos du logiciel</source>
        <translation>About the program</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Aide intégrée...</source>
        <translation>Built-in help...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ressources pédagogiques...</source>
        <translation>Teaching resources...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nouveautés...</source>
        <translation>What&apos;s new...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contribuez...</source>
        <translation>Contribute...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>À Propos de ce logiciel...</source>
        <translation>About this program...</translation>
    </message>
    <message>
        <location line="+234"/>
        <source>Le forum n&apos;est pas accessible</source>
        <translation>The forum cannot be reached</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Le site n&apos;est pas accessible</source>
        <translation>The website cannot be reached</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Téléchargement en cours ... veuillez patienter.</source>
        <translation>Downloading ... please wait.</translation>
    </message>
</context>
<context>
    <name>OmbrixBoxFileManagerV1</name>
    <message>
        <location filename="../lib/ombrixboxfilemanagerv1/ombrixboxfilemanagerv1.cpp" line="+118"/>
        <source>Narrelis</source>
        <translation>Narrelis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>VADREL</source>
        <translation>VADREL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picvane</source>
        <translation>Picvane</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tavlox</source>
        <translation>Tavlox</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dotline</source>
        <translation>Dotline</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clikmo</source>
        <translation>Clikmo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lexirun</source>
        <translation>Lexirun</translation>
    </message>
    <message>
        <location line="+290"/>
        <source>Gestionnaire de fichiers OmbrixBox</source>
        <translation>OmbrixBox file manager</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Affichage</source>
        <translation>View</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box</source>
        <translation>Box</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Partage</source>
        <translation>Shared</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Médiathèque</source>
        <translation>Media library</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nom du fichier à sauvegarder :</source>
        <translation>Name of the file to save:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Groupe :</source>
        <translation>Group:</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>&amp;Sauvegarder</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Taille</source>
        <translation>Size</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nom du fichier ou du dossier</source>
        <translation>Name of the file or folder</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Groupe</source>
        <translation>Group</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;span style=&quot;font-size:16pt; font-weight:600;&quot;&gt;Rendez-vous sur la &lt;a href=&quot;https://boutique.%1/boutique/fr/16-espace-de-stockage&quot;&gt;boutique en ligne&lt;/a&gt; pour acheter votre espace de stockage.&lt;/span&gt;</source>
        <translation>&lt;span style=&quot;font-size:16pt; font-weight:600;&quot;&gt;Go to the &lt;a href=&quot;https://boutique.%1/boutique/fr/16-espace-de-stockage&quot;&gt;online shop&lt;/a&gt; to buy your storage space.&lt;/span&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Gestionnaire de fichiers Ombrix : Mode Ouverture</source>
        <translation>Ombrix file manager: Open mode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gestionnaire de fichiers Ombrix : Mode Sauvegarde</source>
        <translation>Ombrix file manager: Save mode</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Disque Local | </source>
        <translation>Local Disk | </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Box Personnelle | </source>
        <translation>Personal Box | </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Box Partagée | </source>
        <translation>Shared Box | </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Médiathèque | </source>
        <translation>Media Library | </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Affichage Simple</source>
        <translation>Simple View</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Affichage Complet </source>
        <translation>Complete View </translation>
    </message>
    <message>
        <location line="+696"/>
        <source>Le fichier %1 n&apos;a pas pu être enregistré : %2</source>
        <translation>The file %1 could not be saved: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Le fichier %1 n&apos;est ni une image, ni un son, ni une vidéo, ni un document PDF : il n&apos;est pas ouvert.</source>
        <translation>The file %1 is not a picture, a sound, a video or a PDF document: it is not opened.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Êtes-vous certain de vouloir remplacer le fichier %1 ?</source>
        <translation>Are you sure you want to replace the file %1?</translation>
    </message>
    <message>
        <location line="-580"/>
        <source>Restriction</source>
        <translation>Restriction</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cet espace n&apos;est disponible qu&apos;en étant authentifié...</source>
        <translation>This space is only available once you are signed in...</translation>
    </message>
    <message>
        <location line="+96"/>
        <location line="+40"/>
        <location line="+5"/>
        <location line="+15"/>
        <location line="+367"/>
        <location line="+24"/>
        <location line="+11"/>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="-462"/>
        <source>Ce module ne peut pas être ouvert depuis cet espace.</source>
        <translation>This module cannot be opened from this space.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Module illisible</source>
        <translation>Unreadable module</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ce module ne peut pas être ouvert :
%1

%2</source>
        <translation>This module cannot be opened:
%1

%2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Vous n&apos;avez pas donné de nom au fichier !</source>
        <translation>You did not give the file a name!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Le nom « %1 » n&apos;est pas un nom de fichier valable : il ne doit contenir ni « / », ni « \ », ni « .. », ni commencer par un point.</source>
        <translation>The name &quot;%1&quot; is not a valid file name: it must not contain &quot;/&quot;, &quot;\&quot; or &quot;..&quot;, nor start with a dot.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Erreur de destination de sauvegarde !</source>
        <translation>Wrong place to save to!</translation>
    </message>
    <message>
        <location line="+367"/>
        <source>Erreur de téléchargement du fichier !</source>
        <translation>The file could not be downloaded!</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+30"/>
        <source>Problème</source>
        <translation>Problem</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Suppression impossible dans les répertoires distants</source>
        <translation>Files in remote folders cannot be deleted</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Supprimer un fichier</source>
        <translation>Delete a file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Êtes-vous sûr de vouloir supprimer ce fichier ?</source>
        <translation>Are you sure you want to delete this file?</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Le fichier %1 n&apos;a pas pu être supprimé :
%2</source>
        <translation>The file %1 could not be deleted:
%2</translation>
    </message>
    <message>
        <location line="-442"/>
        <source>le dossier %1 n&apos;a pas pu être créé.</source>
        <translation>the folder %1 could not be created.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>il n&apos;y a pas de module à enregistrer.</source>
        <translation>there is no unit to save.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>le module à envoyer n&apos;a pas pu être relu (%1).</source>
        <translation>the unit to send could not be read back (%1).</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>le service de stockage n&apos;a pas confirmé l&apos;enregistrement (réponse « %1 »).</source>
        <translation>the storage service did not confirm the save (answer “%1”).</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>le service de stockage n&apos;a pas pu être joint.</source>
        <translation>the storage service could not be reached.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>le service de stockage a refusé l&apos;envoi (erreur %1).</source>
        <translation>the storage service refused the upload (error %1).</translation>
    </message>
</context>
<context>
    <name>OmbrixControlAudioV1</name>
    <message>
        <location filename="../lib/ombrixmultimediav1/ombrixcontrolaudiov1.cpp" line="+151"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vitesse</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>100</source>
        <translation type="vanished">100</translation>
    </message>
</context>
<context>
    <name>OmbrixDownloadProgressBar</name>
    <message>
        <location filename="../lib/maia/ombrixdownloadprogressbar.cpp" line="+30"/>
        <source>Téléchargement en cours ...</source>
        <translation>Downloading ...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Annuler</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>%1 Ko</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 o</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 Ko/s</source>
        <translation>%1 KB/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 o/s</source>
        <translation>%1 B/s</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 secondes</source>
        <translation>%1 seconds</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Temps restant : %1 -- %2 sur %3 (%4)</source>
        <translation>Time left: %1 -- %2 of %3 (%4)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Téléchargement en cours : %1</source>
        <translation>Downloading: %1</translation>
    </message>
</context>
<context>
    <name>OmbrixEditor</name>
    <message>
        <location filename="../src/editor/ombrixeditorretranslate.cpp" line="+29"/>
        <source>Accueil</source>
        <translation>Home</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Accueil</source>
        <comment>For short</comment>
        <translation>Home</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Créer les exercices</source>
        <translation>Create the exercises</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exercices</source>
        <comment>For short</comment>
        <translation>Exercises</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sauvegarder</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sauvegarder</source>
        <comment>For short</comment>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sélectionner une image</source>
        <translation>Choose a picture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fichiers Images (*.png *.jpg *.JPG *.jpeg *.svg)</source>
        <translation>Picture files (*.png *.jpg *.JPG *.jpeg *.svg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../src/editor/ombrixeditor.cpp" line="+150"/>
        <source>Exercice Pointe et Clique</source>
        <translation>Point and click exercise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exercice Suite Continue</source>
        <translation>Continuous sequence exercise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exercice Sauts</source>
        <translation>Jumps exercise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exercice Devine</source>
        <translation>Guess the next exercise</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Éditeur d&apos;exercices</source>
        <translation>Exercise editor</translation>
    </message>
    <message>
        <location filename="../src/editor/ombrixeditorhelp.cpp" line="+262"/>
        <source>Cette page permet de paramétrer tous les aspects des différents exercices.
</source>
        <translation>On this page you set up every part of the exercises.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>	1) le nombre, le titre et le nombre d&apos;images à présenter pour chaque exercice.
</source>
        <translation>	1) the number of exercises, their titles and the number of pictures shown in each one.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>	2) les images et le placement des gommettes pour l&apos;exercice en cours.
</source>
        <translation>	2) the pictures and where the dots go for the current exercise.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>	3) les paramètres de chaque type d&apos;activité pour l&apos;exercice en cours.
</source>
        <translation>	3) the settings of each kind of activity for the current exercise.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>	4) les paramètres des gommettes : taille et couleur (ces paramètres sont communs à tous les exercices).</source>
        <translation>	4) the settings of the dots: size and color (these settings are shared by all the exercises).</translation>
    </message>
    <message>
        <location filename="../src/editor/ombrixeditor.cpp" line="+183"/>
        <source>Saisir le titre de la série d&apos;exercices</source>
        <translation>Type the title of the set of exercises</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Titre de cet exercice</source>
        <translation>Title of this exercise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Titre de cette image</source>
        <translation>Title of this picture</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Clique sur le rond rouge !</source>
        <translation>Click the red circle!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clique sur les gommettes dans l&apos;ordre %ordre% !</source>
        <translation>Click the dots in %ordre% order!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clique sur les gommettes en sautant de %pas% en %pas% dans l&apos;ordre %ordre% !</source>
        <translation>Click the dots in %ordre% order, counting %pas% by %pas%!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Écris la bonne valeur pour chaque gommette en sautant de %pas% en %pas% dans l&apos;ordre %ordre% !</source>
        <translation>Write the right number on each dot in %ordre% order, counting %pas% by %pas%!</translation>
    </message>
    <message>
        <location filename="../src/editor/ombrixeditorretranslate.cpp" line="+85"/>
        <source>Exercice en cours : </source>
        <translation>Current exercise: </translation>
    </message>
    <message>
        <location filename="../src/editor/ombrixeditor.cpp" line="+200"/>
        <location line="+685"/>
        <location line="+167"/>
        <location filename="../src/editor/ombrixeditor.h" line="+278"/>
        <location filename="../src/editor/ombrixeditorretranslate.cpp" line="+15"/>
        <source>Exercice N°%1</source>
        <translation>Exercise %1</translation>
    </message>
    <message>
        <location line="-104"/>
        <source>Nombre d&apos;exercices : %1 exercices.</source>
        <translation>Number of exercises: %1 exercises.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Nombre d&apos;exercices : %1 exercice.</source>
        <translation> Number of exercises: %1 exercise.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>oui</source>
        <translation>yes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>non</source>
        <translation>no</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>croissant</source>
        <translation>ascending</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>décroissant</source>
        <translation>descending</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Titre du module : </source>
        <translation>Module title: </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Auteur : </source>
        <translation>Author: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Description : </source>
        <translation>Description: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Niveau de difficulté : </source>
        <translation>Difficulty level: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Consigne Pointe et clique</source>
        <translation>Point and click instruction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consigne Suite continue</source>
        <translation>Continuous sequence instruction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consigne Sauts</source>
        <translation>Jumps instruction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consigne Devine</source>
        <translation>Guess the next instruction</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remarque : Les %ordre% et %pas% seront remplacés automatiquement par la bonne valeur dans l&apos;exercice</source>
        <translation>Note: %ordre% and %pas% will be replaced by the right value in the exercise</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Nombre d&apos;images %1.</source>
        <translation>Number of pictures %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nombre total de points : %1.</source>
        <translation>Total number of dots: %1.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Nombre d&apos;images dans l&apos;exercice : %1</source>
        <translation>Number of pictures in the exercise: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Images à montrer : %1</source>
        <translation>Pictures to show: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exercice Pointe et clique</source>
        <translation>Point and click exercise</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Montrer les numéros : </source>
        <translation>Show the numbers: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exercice Suite continue</source>
        <translation>Continuous sequence exercise</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+7"/>
        <source>Valeur de départ : </source>
        <translation>Start value: </translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+7"/>
        <source>Ordre : </source>
        <translation>Order: </translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Exercice Sauts et Devine</source>
        <translation>Jumps and Guess the next exercise</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Valeur du saut : </source>
        <translation>Jump value: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nombre de valeurs intermédiaires : </source>
        <translation>Number of values in between: </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Points sur l&apos;image : %1</source>
        <translation>Dots on the picture: %1</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>Votre fichier n&apos;a pas pu être enregistré...</source>
        <translation>Your file could not be saved...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>votre ordinateur</source>
        <translation>your computer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>votre obxBox personnelle</source>
        <translation>your personal obxBox</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>une obxBox partagée</source>
        <translation>a shared obxBox</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ombrix-Médiathèque</source>
        <translation>Ombrix-Médiathèque</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>un endroit inconnu</source>
        <translation>an unknown place</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Votre fichier a été enregistré dans </source>
        <translation>Your file was saved in </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> sous le nom : </source>
        <translation> under the name: </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enregistrement</source>
        <translation>Saving</translation>
    </message>
    <message>
        <location line="-1332"/>
        <location line="+291"/>
        <source>Exercice Pointe et clique activé</source>
        <translation>Point and click exercise turned on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exercice Pointe et clique désactivé</source>
        <translation>Point and click exercise turned off</translation>
    </message>
    <message>
        <location line="-291"/>
        <location line="+297"/>
        <source>Exercice Suite continue activé</source>
        <translation>Continuous sequence exercise turned on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exercice Suite continue désactivé</source>
        <translation>Continuous sequence exercise turned off</translation>
    </message>
    <message>
        <location line="-296"/>
        <location line="+302"/>
        <source>Exercice Sauts activé</source>
        <translation>Jumps exercise turned on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exercice Sauts désactivé</source>
        <translation>Jumps exercise turned off</translation>
    </message>
    <message>
        <location line="-301"/>
        <location line="+308"/>
        <source>Exercice Devine activé</source>
        <translation>Guess the next exercise turned on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exercice Devine désactivé</source>
        <translation>Guess the next exercise turned off</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>L&apos;image « %1 » n&apos;a pas pu être ajoutée : elle est illisible ou n&apos;a pas pu être enregistrée.</source>
        <translation>The picture &quot;%1&quot; could not be added: it cannot be read or could not be saved.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Image refusée</source>
        <translation>Picture refused</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>Aucune Image sélectionnée</source>
        <translation>No picture chosen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Titre de l&apos;image : </source>
        <translation>Picture title: </translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Sélection de la couleur Normale</source>
        <translation>Choose the Normal color</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sélection de la couleur Sélection</source>
        <translation>Choose the Selected color</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sélection de la couleur Cliqué</source>
        <translation>Choose the Clicked color</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sélection de la couleur de la Première Gommette</source>
        <translation>Choose the color of the First dot</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sélection de la couleur de la Dernière Gommette</source>
        <translation>Choose the color of the Last dot</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Conversion des images...</source>
        <translation>Converting the pictures...</translation>
    </message>
    <message>
        <location filename="../src/editor/ombrixeditorhelp.cpp" line="-191"/>
        <source>Bienvenue dans l&apos;éditeur de projets de Dotline.</source>
        <translation>Welcome to the Dotline project editor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vous allez pouvoir créer ou modifier une série d&apos;exercices en 4 étapes. Pour ce faire, il vous faudra entre cinq et dix minutes.</source>
        <translation>You are going to create or change a series of exercises in 4 steps. It will take you between five and ten minutes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1) Sélectionner les exercices à activer, et écrire ou modifier leur consigne par défaut.
</source>
        <translation>1) Select the exercises to activate, and write or change their default instruction.
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>2) Choisir les images servant de support à l&apos;exercice, puis placer les puces.
</source>
        <translation>2) Choose the pictures the exercise is built on, then place the dots.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3) Paramétrer les différents types d&apos;exercices.
</source>
        <translation>3) Set up the different types of exercises.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4) Ajouter d&apos;autres exercices et recommencer pour chacun la procédure.
</source>
        <translation>4) Add more exercises and repeat the procedure for each of them.
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enfin, il faudra sauvegarder et éventuellement partager votre travail...</source>
        <translation>Finally, you will save and perhaps share your work...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bon travail !</source>
        <translation>Enjoy your work!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Ce bouton permet de créer un nouveau module à partir de zéro.</source>
        <translation>This button creates a new unit from scratch.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ce bouton permet de modifier le module en cours.</source>
        <translation>This button changes the current unit.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ce bouton permet de sélectionner un module, puis de le modifier.</source>
        <translation>This button selects a unit, then changes it.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Permet d&apos;ajouter un exercice.
</source>
        <translation>Adds an exercise.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Un exercice est composé d&apos;un certain nombre d&apos;images, de préférence en nombre supérieur au nombre d&apos;images à présenter.
</source>
        <translation>An exercise is made of a number of pictures, preferably more than the number of pictures to show.
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Penser à donner un nom à l&apos;exercice.</source>
        <translation>Remember to give the exercise a name.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Donner un titre à l&apos;exercice améliore la présentation des bilans.
</source>
        <translation>Giving the exercise a title makes the results easier to read.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le titre doit être significatif et de préférence assez court.</source>
        <translation>The title should be meaningful and rather short.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Efface l&apos;exercice sélectionné.
</source>
        <translation>Deletes the selected exercise.
</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+34"/>
        <source>Attention, on ne peut revenir en arrière.</source>
        <translation>Beware, this cannot be undone.</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Le nombre d&apos;images à présenter détermine le nombre de questions qui seront soumises à l&apos;utilisateur.
</source>
        <translation>The number of pictures to show sets the number of questions the user will be asked.
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Si le nombre d&apos;images à présenter est inférieur ou égal au nombre d&apos;images contenues dans l&apos;exercice, elles seront choisies au hazard. Dans le cas contraire, le nombre de questions sera adapté au nombre d&apos;images présentes dans l&apos;exercice.</source>
        <translation>If the number of pictures to show is less than or equal to the number of pictures in the exercise, they are chosen at random. Otherwise, the number of questions is the number of pictures in the exercise.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sélectionnez l&apos;exercice sur lequel vous voulez travailler.
</source>
        <translation>Select the exercise you want to work on.
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Permet d&apos;activer ou de désactiver l&apos;exercice Pointe et Clique.
</source>
        <translation>Activates or deactivates the Point and click exercise.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dans cet exercice, il s&apos;agit de cliquer sur la puce mise en couleur &quot;Sélectionnée&quot;</source>
        <translation>In this exercise, the pupil clicks on the dot shown in the &quot;Selected&quot; colour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Permet d&apos;activer ou de désactiver l&apos;exercice Suite Continue.
</source>
        <translation>Activates or deactivates the Continuous sequence exercise.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dans cet exercice, il s&apos;agit de cliquer sur la puce suivante dans l&apos;ordre croissant ou décroissant.
</source>
        <translation>In this exercise, the pupil clicks on the next dot in ascending or descending order.
</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <location line="+5"/>
        <source>Le choix se fait à la page précédente.</source>
        <translation>The choice is made on the previous page.</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Permet d&apos;activer ou de désactiver l&apos;exercice Sauts.
</source>
        <translation>Activates or deactivates the Jumps exercise.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dans cet exercice, il s&apos;agit de cliquer sur la puce suivante dans l&apos;ordre croissant ou décroissant, en avançant d&apos;un pas donné.
</source>
        <translation>In this exercise, the pupil clicks on the next dot in ascending or descending order, moving by a given step.
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Permet d&apos;activer ou de désactiver l&apos;exercice &quot;Devine le suivant&quot;.
</source>
        <translation>Activates or deactivates the &quot;Guess the next&quot; exercise.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dans cet exercice, il s&apos;agit de saisir au clavier le nombre suivant dans l&apos;ordre croissant ou décroissant.
</source>
        <translation>In this exercise, the pupil types the next number in ascending or descending order.
</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Accès au sélecteur de fichiers.
</source>
        <translation>Opens the file chooser.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ajout d&apos;images pour l&apos;exercice courant depuis votre ordinateur ou depuis la médiathèque d&apos;Ombrix.</source>
        <translation>Adds pictures to the current exercise from your computer or from the Ombrix media library.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pour supprimer l&apos;image sélectionnée de la liste.
</source>
        <translation>Removes the selected picture from the list.
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le titre de l&apos;image sera affiché à la fin de la question.
</source>
        <translation>The picture&apos;s title is shown at the end of the question.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Il est récupéré automatiquement depuis la médiathèque, mais peut être modifié.</source>
        <translation>It is taken from the media library automatically, but can be changed.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Un clic sur une image la sélectionne.
</source>
        <translation>A click on a picture selects it.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vous pourrez ensuite lui ajouter des gommettes en cliquant à l&apos;endroit désiré sur l&apos;image.
</source>
        <translation>You can then add dots to it by clicking where you want them on the picture.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Un clic droit sur l&apos;image supprime la dernière gommette ajoutée.</source>
        <translation>A right click on the picture removes the last dot added.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le numéro de la gommette sera affiché lors de la réalisation de l&apos;exercice.
 Les numéro affichés correspondront aux paramètres choisis dans l&apos;exercice Suite continue.</source>
        <translation>The dot&apos;s number is shown while the exercise is done.
 The numbers shown follow the settings chosen for the Continuous sequence exercise.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>La suite commencera à cette valeur.</source>
        <translation>The sequence starts at this value.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choisissez le sens de la suite : croissant ou décroissant.</source>
        <translation>Choose the direction of the sequence: ascending or descending.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choisissez la valeur du pas de la suite : de 2 en 2, de 5 en 5...</source>
        <translation>Choose the step of the sequence: by 2, by 5...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Les valeurs intermédiaires seront affichées sur des gommettes qui ne devrontpas être cliquées.
</source>
        <translation>The values in between are shown on dots that must not be clicked.
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ceci ajoute de la difficulté à l&apos;exercice.</source>
        <translation>This makes the exercise harder.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choisissez la taille des gommettes.
</source>
        <translation>Choose the size of the dots.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cette taille restera la même quelque soit la résolution de l&apos;écran.</source>
        <translation>This size stays the same whatever the screen&apos;s resolution.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cliquez pour choisir la couleur de la gommette à l&apos;état &quot;Normal&quot;.
</source>
        <translation>Click to choose the colour of a dot in the &quot;Normal&quot; state.
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cliquez pour choisir la couleur de la gommette à l&apos;état &quot;Sélectionné&quot;.
</source>
        <translation>Click to choose the colour of a dot in the &quot;Selected&quot; state.
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cliquez pour choisir la couleur de la gommette à l&apos;état &quot;Cliqué&quot;.
</source>
        <translation>Click to choose the colour of a dot in the &quot;Clicked&quot; state.
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cliquez pour choisir la couleur de la première gommette.
</source>
        <translation>Click to choose the colour of the first dot.
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cliquez pour choisir la couleur de la dernière gommette.
</source>
        <translation>Click to choose the colour of the last dot.
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cliquez pour tester la couleur des gommettes.</source>
        <translation>Click to try the colour of the dots.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Pour tester le module en cours d&apos;édition.
</source>
        <translation>Tries the unit being edited.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vous pourrez revenir à l&apos;éditeur en cliquant sur le bouton &quot;Revenir à l&apos;éditeur&quot; en bas à gauche de la page d&apos;accueil.</source>
        <translation>You can come back to the editor with the button &quot;Back to the editor&quot; at the bottom left of the home page.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pour Sauvegarder le module en cours d&apos;édition.
</source>
        <translation>Saves the unit being edited.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vous pourrez choisir entre sauvegarder sur votre ordinateur ou votre Box personnelle ou de groupe.</source>
        <translation>You can choose to save it on your computer, in your personal Box or in a group Box.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pour Publier le module en cours d&apos;édition sur la médiathèque d&apos;Ombrix et ainsi le mettre à disposition de tous.
</source>
        <translation>Publishes the unit being edited to the Ombrix media library, so that everybody can use it.
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Il faudra alors compléter les pages d&apos;indexation qui faciliteront par la suite les recherches dans la médiathèque.</source>
        <translation>You will then fill in the indexing pages, which make searching the media library easier.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cliquez sur ce bouton pour afficher les boutons permettant l&apos;enregistrement et l&apos;écoute de la consigne.</source>
        <translation>Click this button to show the buttons that record and play the instruction.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cliquez sur ce bouton pour supprimer la consigne lue.</source>
        <translation>Click this button to delete the spoken instruction.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cliquez sur ce bouton pour rétablir la consigne lue par défaut. Attention aux problèmes de cohérence avec la consigne écrite.</source>
        <translation>Click this button to restore the default spoken instruction. Make sure it still matches the written instruction.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Réécrivez la consigne si vous le souhaitez.</source>
        <translation>Rewrite the instruction if you wish.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Utilisez les boutons Pause, Lecture, Stop et Enregistrement pour écouter ou enregistrer une consigne.</source>
        <translation>Use the Pause, Play, Stop and Record buttons to listen to or record an instruction.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Un exercice est composé d&apos;un ensemble d&apos;images, en nombre suffisant (de préférence supérieur au nombre d&apos;images à présenter).
</source>
        <translation>An exercise is made of a set of pictures, enough of them (preferably more than the number of pictures to show).
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On indiquera le nombre d&apos;images à présenter à l&apos;utilisateur. Il est bien aussi de donner un nom explicite à l&apos;exercice : cela sera utile lors de l&apos;affichage des bilans.
</source>
        <translation>Give the number of pictures to show to the user. A clear name for the exercise also helps when the results are shown.
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pour chaque exercice, il faudra placer les gommettes de chaque image, et paramétrer les exercices.</source>
        <translation>For each exercise, place the dots on each picture and set up the exercises.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dans la liste ci-dessus, on peut sélectionner l&apos;image sur laquelle on va travailler.
</source>
        <translation>In the list above, select the picture you are going to work on.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le titre de l&apos;image sera affiché lorsque toutes les gommettes auront été cliquées. Il est récupéré automatiquement si l&apos;image vient de la médiathèque, mais peut être modifié manuellement.
</source>
        <translation>The picture&apos;s title is shown once all the dots have been clicked. It is taken automatically when the picture comes from the media library, but can be changed by hand.
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Un clic sur l&apos;image dépose une gommette, un clic droit sur l&apos;image supprime la dernière gommette.</source>
        <translation>A click on the picture places a dot, a right click on the picture removes the last dot.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cette page vous permet de paramétrer l&apos;exercice sélectionné.
</source>
        <translation>This page sets up the selected exercise.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Les exercices Sauts et Devine partagent les mêmes paramètres.</source>
        <translation>The Jumps and Guess the next exercises share the same settings.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On choisit ici la taille des gommettes ainsi que les couleurs des différents états.
</source>
        <translation>Choose here the size of the dots and the colours of their states.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Si une image est visible, un appui sur l&apos;un des boutons &quot;Tester&quot;, montre l&apos;aspect des gommettes pour l&apos;état considéré.</source>
        <translation>When a picture is shown, pressing one of the &quot;Test&quot; buttons shows how the dots look in that state.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Survolez les zones actives pour être guidé</source>
        <translation>Move the mouse over the active areas to be guided</translation>
    </message>
    <message>
        <location filename="../src/editor/ombrixeditorretranslate.cpp" line="-99"/>
        <source>Créer un nouveau module</source>
        <translation>Create a new module</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifier le module en cours</source>
        <translation>Change the current module</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifier un module existant</source>
        <translation>Change an existing module</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;p&gt;Dans cette étape, vous déterminerez les paramètres valables pour l&apos;ensemble des exercices.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p style=&quot;margin-left:20px&quot;&gt;Le titre du projet&lt;/p&gt;&lt;p style=&quot;margin-left:20px&quot;&gt;La description du projet et son niveau de difficulté&lt;/p&gt;&lt;p style=&quot;margin-left:20px&quot;&gt;L&apos;auteur&lt;/p&gt;</source>
        <translation>&lt;p&gt;In this step, you choose the settings that hold for all the exercises.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p style=&quot;margin-left:20px&quot;&gt;The title of the project&lt;/p&gt;&lt;p style=&quot;margin-left:20px&quot;&gt;The description of the project and how difficult it is&lt;/p&gt;&lt;p style=&quot;margin-left:20px&quot;&gt;The author&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Titre et langue du projet</source>
        <translation>Title and language of the project</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Description du projet</source>
        <translation>Description of the project</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Niveau de difficulté</source>
        <translation>Difficulty level</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auteur</source>
        <translation>Author</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Afficher un résumé</source>
        <translation>Show a summary</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Essa&amp;yer</source>
        <translation>&amp;Try</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Enregistrer</source>
        <translation>&amp;Save the unit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Publier</source>
        <translation>&amp;Publish</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ajouter un autre exercice</source>
        <translation>Add another exercise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nombre d&apos;images à présenter</source>
        <translation>Number of pictures to show</translation>
    </message>
    <message>
        <location filename="../src/editor/ombrixeditor.cpp" line="-559"/>
        <location filename="../src/editor/ombrixeditorretranslate.cpp" line="+1"/>
        <source>Supprimer cet exercice</source>
        <translation>Delete this exercise</translation>
    </message>
    <message>
        <location filename="../src/editor/ombrixeditorretranslate.cpp" line="+1"/>
        <source>1) Gestion des exercices</source>
        <translation>1) Exercises</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ajouter des images</source>
        <translation>Add pictures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Supprimer cette image</source>
        <translation>Delete this picture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 ) Gestion des Images</source>
        <translation>2 ) Pictures</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+29"/>
        <source>Pointe et clique</source>
        <translation>Point and click</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Montrer les nombres</source>
        <translation>Show the numbers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suite Continue</source>
        <translation>Continuous sequence</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>Valeur de départ</source>
        <translation>Start value</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+7"/>
        <source>Ordre</source>
        <translation>Order</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+7"/>
        <source>Croissant</source>
        <translation>Increasing</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+7"/>
        <source>Décroissant </source>
        <translation>Decreasing </translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Sauts et Devine</source>
        <translation>Jumps and Guess the next</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pas</source>
        <translation>Step</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nb de valeurs
Intermédiaires</source>
        <translation>Number of values
in between</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>3) Paramétrage des activités</source>
        <translation>3) Activity settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Taille et couleurs des gommettes</source>
        <translation>Size and colors of the dots</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Taille des gommettes</source>
        <translation>Size of the dots</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sélectionné</source>
        <translation>Selected</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cliqué</source>
        <translation>Clicked</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Première gommette</source>
        <translation>First dot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dernière gommette</source>
        <translation>Last dot</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Tester</source>
        <translation>Try out</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4) Paramétrage des gommettes</source>
        <translation>4) Dot settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Consignes à afficher pour&lt;/b&gt;</source>
        <translation>&lt;b&gt;Instructions to show for&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Suite continue</source>
        <translation>Continuous sequence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sauts</source>
        <translation>Jumps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Devine</source>
        <translation>Guess the next</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ombrix Data</source>
        <translation>Ombrix Data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disque local</source>
        <translation>Local disk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J&apos;ai fini de sélectionner des images</source>
        <translation>I have finished choosing pictures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Complétez les champs ci-dessous permettra une indexation conforme à la norme SCOLOMFr facilitant les recherches pertinentes.</source>
        <translation>Filling in the fields below gives an indexing that follows the SCOLOMFr standard and makes relevant searches easier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Revenir</source>
        <translation>Go back</translation>
    </message>
    <message>
        <location filename="../src/editor/ombrixeditorform.cpp" line="+187"/>
        <source>Exercice N°1</source>
        <translation>Exercise 1</translation>
    </message>
    <message>
        <location filename="../src/editor/ombrixeditor.cpp" line="-341"/>
        <source>Quitter l&apos;éditeur</source>
        <translation>Leave the editor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le module a été modifié. Voulez-vous l&apos;enregistrer avant de quitter l&apos;éditeur ?</source>
        <translation>The module was changed. Do you want to save it before leaving the editor?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quitter sans enregistrer</source>
        <translation>Leave without saving</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rester dans l&apos;éditeur</source>
        <translation>Stay in the editor</translation>
    </message>
    <message>
        <location line="+468"/>
        <source>L&apos;élève lira : « %1 »</source>
        <translation>The pupil will read: “%1”</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(%ordre% devient « croissant » ou « décroissant » selon l&apos;ordre choisi, %pas% la valeur du saut.)</source>
        <translation>(%ordre% becomes “increasing” or “decreasing” as the order chosen, %pas% the value of the jump.)</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Raison : %1</source>
        <translation>Reason: %1</translation>
    </message>
    <message>
        <location line="+368"/>
        <source>Les réglages du module n&apos;ont pas pu être écrits dans « %1 ». Vérifiez que le disque n&apos;est pas plein et que le dossier est accessible en écriture.</source>
        <translation>The module&apos;s settings could not be written to “%1”. Check that the disk is not full and that the folder can be written to.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enregistrement impossible</source>
        <translation>Cannot save</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>Ces images du module ne sont pas des fichiers de son dossier « data » et ont été laissées de côté ; elles ne seront pas enregistrées avec le module :</source>
        <translation>These pictures of the module are not files of its “data” folder and were left out; they will not be saved with the module:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Images laissées de côté</source>
        <translation>Pictures left out</translation>
    </message>
    <message>
        <location line="+421"/>
        <source>Publication</source>
        <translation>Publishing</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Votre module a été publié dans Ombrix-Médiathèque.</source>
        <translation>Your module was published to Ombrix-Médiathèque.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Votre module n&apos;a pas pu être publié dans Ombrix-Médiathèque : il n&apos;a pas été enregistré en ligne.</source>
        <translation>Your module could not be published to Ombrix-Médiathèque: it was not saved online.</translation>
    </message>
    <message numerus="yes">
        <location line="-455"/>
        <source>et %n autre(s).</source>
        <translation>
            <numerusform>and %n other.</numerusform>
            <numerusform>and %n others.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-711"/>
        <source>Supprimer l&apos;exercice « %1 » avec ses images, leurs gommettes et ses consignes enregistrées ? On ne pourra pas revenir en arrière.</source>
        <translation>Delete the exercise “%1” with its pictures, their dots and its recorded instructions? This cannot be undone.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+1066"/>
        <source>Votre fichier n&apos;a pas pu être enregistré : %1</source>
        <translation>Your file could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>OmbrixEditorUnit</name>
    <message>
        <location filename="../src/editor/ombrixeditorunit.cpp" line="+103"/>
        <location line="+16"/>
        <source>elle est illisible.</source>
        <translation>it cannot be read.</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>elle est trop grande (%1 x %2 points).</source>
        <translation>it is too large (%1 x %2 pixels).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>le fichier est incomplet.</source>
        <translation>the file is incomplete.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>elle n&apos;a pas pu être enregistrée.</source>
        <translation>it could not be saved.</translation>
    </message>
</context>
<context>
    <name>OmbrixExerciceV1</name>
    <message>
        <location filename="../lib/ombrixexercicev1/ombrixexercicev1.cpp" line="+113"/>
        <source>Exercice absent du module</source>
        <translation>Exercise missing from the module</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ce module ne contient aucun exercice de type &lt;i&gt;%1&lt;/i&gt;</source>
        <translation>This module has no exercise of type &lt;i&gt;%1&lt;/i&gt;</translation>
    </message>
</context>
<context>
    <name>OmbrixExerciceWidgetAireDeTravailV1</name>
    <message>
        <location filename="../lib/ombrixexercicev1/ombrixexercicewidgetairedetravailv1.cpp" line="+36"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>OmbrixExerciceWidgetMessageV1</name>
    <message>
        <location filename="../lib/ombrixexercicev1/ombrixexercicewidgetmessagev1.cpp" line="+178"/>
        <location line="+479"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="-417"/>
        <source>Mon Joli Titre</source>
        <translation>My Nice Title</translation>
    </message>
</context>
<context>
    <name>OmbrixExerciceWidgetTelecommandeV1</name>
    <message>
        <location filename="../lib/ombrixexercicev1/ombrixexercicewidgettelecommandev1.cpp" line="+128"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vérification</source>
        <translation>Check</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sortie</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Début</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suivant</source>
        <translation>Next</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solution</source>
        <translation>Solution</translation>
    </message>
</context>
<context>
    <name>OmbrixFileAboutV1</name>
    <message>
        <location filename="../lib/ombrixfilev1/ombrixfileaboutv1.cpp" line="+34"/>
        <source>Propriétés du module </source>
        <translation>Module properties </translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Titre :</source>
        <translation>Title:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Adresse :</source>
        <translation>Address:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Taille :</source>
        <translation>Size:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auteur(s) :</source>
        <translation>Author(s):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Résumé :</source>
        <translation>Summary:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mots clés :</source>
        <translation>Keywords:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Propriétés du module %1</source>
        <translation>Properties of module %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source> (%1, %2)
</source>
        <translation> (%1, %2)
</translation>
    </message>
</context>
<context>
    <name>OmbrixFileV1</name>
    <message>
        <location filename="../lib/ombrixfilev1/ombrixfilev1open.cpp" line="+323"/>
        <source>L&apos;archive %1 contient trop de fichiers (plus de %2).</source>
        <translation>The archive %1 holds too many files (more than %2).</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>son nom contient un caractère de contrôle (un saut de ligne, une tabulation...)</source>
        <translation>its name holds a control character (a line break, a tab...)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>son nom sortirait du dossier du module à l&apos;ouverture (une partie « .. », avec « / » ou « \ »)</source>
        <translation>its name would leave the unit&apos;s folder once opened (a “..” part, with “/” or “\”)</translation>
    </message>
    <message>
        <location filename="../lib/ombrixfilev1/ombrixfilev1pack.cpp" line="+668"/>
        <source>Le fichier %1 ne peut pas être enregistré dans le module : %2.</source>
        <translation>The file %1 cannot be saved in the unit: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Le fichier %1 est trop gros pour être enregistré dans un module (%2, pour %3 au plus).</source>
        <translation>The file %1 is too large to be saved in a unit (%2, at most %3).</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Le module ne pourrait pas être rouvert : ses fichiers occupent %1 une fois décompressés, plus que les %2 permis pour un module de %3. Retirez des fichiers et réessayez.</source>
        <translation>The unit could not be opened again: its files take %1 once unpacked, more than the %2 allowed for a unit of %3. Remove some files and try again.</translation>
    </message>
    <message>
        <location filename="../lib/ombrixfilev1/ombrixfilev1open.cpp" line="+13"/>
        <source>Type de fichier non pris en charge : %1</source>
        <translation>Unsupported file type: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Le fichier %1 n&apos;existe pas.</source>
        <translation>The file %1 does not exist.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Impossible de créer le dossier de travail %1.</source>
        <translation>Cannot create the working folder %1.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>%1 n&apos;est pas une archive lisible (erreur %2).</source>
        <translation>%1 is not a readable archive (error %2).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>L&apos;archive %1 contient trop de fichiers (%2).</source>
        <translation>The archive %1 holds too many files (%2).</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Entrée illisible dans %1 (erreur %2).</source>
        <translation>Unreadable entry in %1 (error %2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>L&apos;archive contient un lien symbolique refusé : %1</source>
        <translation>The archive holds a refused symbolic link: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>L&apos;archive contient un nom de fichier invalide : %1</source>
        <translation>The archive contains an invalid file name: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>L&apos;archive contient deux fois l&apos;entrée %1.</source>
        <translation>The archive holds the entry %1 twice.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Impossible de créer le dossier de %1.</source>
        <translation>Cannot create the folder of %1.</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>L&apos;archive %1 dépasse la taille permise.</source>
        <translation>The archive %1 is larger than allowed.</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Impossible de lire l&apos;entrée %1 (erreur %2).</source>
        <translation>Cannot read the entry %1 (error %2).</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+15"/>
        <location filename="../lib/ombrixfilev1/ombrixfilev1pack.cpp" line="+9"/>
        <source>Impossible d&apos;écrire le fichier %1 : %2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>L&apos;entrée %1 est endommagée (erreur %2).</source>
        <translation>The entry %1 is damaged (error %2).</translation>
    </message>
    <message>
        <source>L&apos;entrée %1 est anormalement compressée.</source>
        <translation type="vanished">The entry %1 is abnormally compressed.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>L&apos;archive %1 est endommagée (erreur %2).</source>
        <translation>The archive %1 is damaged (error %2).</translation>
    </message>
    <message>
        <source>Impossible d&apos;ajouter l&apos;entrée %1 (erreur %2).</source>
        <translation type="vanished">Cannot add the entry %1 (error %2).</translation>
    </message>
    <message>
        <location filename="../lib/ombrixfilev1/ombrixfilev1pack.cpp" line="-325"/>
        <source>Impossible d&apos;écrire l&apos;entrée %1 (erreur %2).</source>
        <translation>Cannot write the entry %1 (error %2).</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Impossible de lire le fichier %1 : %2</source>
        <translation>Cannot read the file %1: %2</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Aucun dossier de base n&apos;est donné pour le module.</source>
        <translation>No base folder is given for the module.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Le fichier %1 n&apos;est pas dans le dossier du module %2.</source>
        <translation>The file %1 is not in the folder of module %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <location line="+8"/>
        <location line="+9"/>
        <location line="+32"/>
        <location line="+11"/>
        <location line="+84"/>
        <source>Erreur de création du fichier d&apos;export !</source>
        <translation>Error while creating the export file!</translation>
    </message>
    <message>
        <location line="-128"/>
        <source>Le fichier %1 ne peut pas être lu.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Le module compte trop de fichiers : %1 entrées pour %2 au plus.</source>
        <translation>The module has too many files: %1 entries, at most %2 are allowed.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Erreur d&apos;export, vérifiez bien que vous avez les droits pour écrire ce fichier (%1) et re-essayez.</source>
        <translation>Export error: check that you are allowed to write this file (%1) and try again.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+14"/>
        <source>Impossible de créer le fichier %1 : %2</source>
        <translation>Cannot create the file %1: %2</translation>
    </message>
    <message>
        <source>Impossible de créer le fichier %1 (erreur %2).</source>
        <translation type="vanished">Cannot create the file %1 (error %2).</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Impossible de terminer le fichier %1 (erreur %2).</source>
        <translation>Cannot finish the file %1 (error %2).</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Le fichier %1 n&apos;a pas pu être écrit en entier.</source>
        <translation>The file %1 could not be written in full.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Impossible de remplacer le fichier %1 : %2</source>
        <translation>Cannot replace the file %1: %2</translation>
    </message>
    <message>
        <location filename="../lib/ombrixfilev1/ombrixfilev1utils.cpp" line="+183"/>
        <source>%1TB</source>
        <translation>%1TB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1GB</source>
        <translation>%1GB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1MB</source>
        <translation>%1MB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1KB</source>
        <translation>%1KB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Fichier OBX non conforme</source>
        <translation>Invalid OBX file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Votre fichier obx ne respecte pas la norme, il ne contient pas de vignette.

Nom du fichier:
%1</source>
        <translation>Your obx file does not follow the standard: it has no thumbnail.

File name:
%1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>fournisseur de contenu</source>
        <translation>content provider</translation>
    </message>
    <message>
        <location filename="../lib/ombrixfilev1/ombrixfilev1.cpp" line="+362"/>
        <source>le disque est plein</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>le fichier dépasse la taille permise sur ce disque (%1)</source>
        <translation>the file is larger than this disk allows (%1)</translation>
    </message>
</context>
<context>
    <name>OmbrixGraphicMenuV1</name>
    <message>
        <location filename="../lib/ombrixgraphicmenuv1/ombrixgraphicmenuv1.cpp" line="+170"/>
        <source>Livret</source>
        <translation>Booklet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ouvrir le livret de compétence</source>
        <translation>Open the skills booklet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ouvrir la boîte d&apos;Aide</source>
        <translation>Open the help box</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ouverture</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ouvrir un module</source>
        <translation>Open a module</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replier le menu graphique</source>
        <translation>Fold the graphic menu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sortie</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quitter le logiciel</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ouvrir un fichier</source>
        <translation>Open a file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paramètres</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifier les paramètres</source>
        <translation>Change the settings</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Déplier le menu graphique</source>
        <translation>Unfold the graphic menu</translation>
    </message>
</context>
<context>
    <name>OmbrixIdentitesNetworkV1</name>
    <message>
        <location filename="../lib/ombrixidentitesv1/ombrixidentitesnetworkv1.cpp" line="+100"/>
        <source>Le service du journal d&apos;activités n&apos;est pas joignable.
</source>
        <translation>The activity log service cannot be reached.
</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Le journal d&apos;activités n&apos;a pas pu être téléchargé (%1).
</source>
        <translation>The activity log could not be downloaded (%1).
</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Le serveur n&apos;a pas envoyé de journal d&apos;activités au format PDF.
</source>
        <translation>The server did not send an activity log in PDF format.
</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Erreur d&apos;écriture du fichier : %1
</source>
        <translation>Error while writing the file: %1
</translation>
    </message>
</context>
<context>
    <name>OmbrixIdentitesUIV1</name>
    <message>
        <location filename="../lib/ombrixidentitesuiv1/ombrixidentitesuiv1.cpp" line="+100"/>
        <source>Fiche utilisateur</source>
        <translation>User profile</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Unifier</source>
        <translation>Merge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vous souhaitez unifier ce compte avec un autre ?</source>
        <translation>Do you want to merge this account with another one?</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Nom</source>
        <translation>Last name</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Prénom</source>
        <translation>First name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Responsables légaux :</source>
        <translation>Legal guardians:</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Domaine</source>
        <translation>Domain</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Identifiant</source>
        <translation>User name</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Téléphone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mobile</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Courriel</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Code postal</source>
        <translation>Postal code</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ville</source>
        <translation>City</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mot de passe :</source>
        <translation>Password:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vérification :</source>
        <translation>Confirm:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Journal de mes activités</source>
        <translation>My activity &amp;log</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Mettre à jour ma fiche</source>
        <translation>&amp;Update my profile</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&amp;Annuler</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Mettre à jour mon avatar</source>
        <translation>Update my &amp;avatar</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>%1 (identité principale)</source>
        <translation>%1 (main identity)</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Unification de compte</source>
        <translation>Account merge</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Adresse email du compte principal:</source>
        <translation>E-mail address of the main account:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Demande d&apos;unification du compte %1 avec %2 en cours.</source>
        <translation>Request to merge the account %1 with %2 in progress.</translation>
    </message>
</context>
<context>
    <name>OmbrixIdentitesV1</name>
    <message>
        <location filename="../lib/ombrixidentitesv1/ombrixidentitesv1.cpp" line="+189"/>
        <location line="+20"/>
        <source>Erreur de téléchargement</source>
        <translation>Download error</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Vous devez être authentifié pour télécharger votre journal d&apos;activités Ombrix</source>
        <translation>You must be signed in to download your Ombrix activity log</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Journal d&apos;activités</source>
        <translation>Activity log</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aucun programme n&apos;a pu ouvrir votre journal d&apos;activités. Il a été téléchargé dans le fichier %1 et y reste jusqu&apos;à la fermeture du programme : copiez-le ailleurs pour le garder.</source>
        <translation>No program could open your activity log. It was downloaded to the file %1 and stays there until the program is closed: copy it elsewhere to keep it.</translation>
    </message>
</context>
<context>
    <name>OmbrixInstructionV1</name>
    <message>
        <location filename="../lib/ombrixinstructionv1/ombrixinstructionv1.cpp" line="+137"/>
        <source>Le son ne peut pas être joué : aucune sortie audio n&apos;est disponible.</source>
        <translation>The sound cannot be played: no audio output is available.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>GroupBox</source>
        <translation>GroupBox</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Titre consigne</source>
        <translation>Instruction title</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Consigne unique en début de séquence</source>
        <translation>One instruction at the start of the sequence</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>Supprimer le son</source>
        <translation>Remove the sound</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voulez-vous vraiment supprimer le son de cette consigne ?</source>
        <translation>Do you really want to remove the sound of this instruction?</translation>
    </message>
</context>
<context>
    <name>OmbrixLOMV1</name>
    <message>
        <location filename="../lib/ombrixlomv1/ombrixlomv1.cpp" line="+28"/>
        <source>Non renseignée</source>
        <translation>Not given</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Français</source>
        <translation>French</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anglais</source>
        <translation>English</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Espagnol</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Italien</source>
        <translation>Italian</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Allemand</source>
        <translation>German</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arabe</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Néerlandais</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occitan</source>
        <translation>Occitan</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>atomique</source>
        <translation>atomic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>collection</source>
        <translation>collection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hiérarchique</source>
        <translation>hierarchical</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>linéaire</source>
        <translation>linear</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>en réseau</source>
        <translation>networked</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>brouillon</source>
        <translation>draft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>définitive</source>
        <translation>final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>relue</source>
        <translation>revised</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>inconnue</source>
        <translation>unknown</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+43"/>
        <source>auteur</source>
        <translation>author</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>diffuseur</source>
        <translation>publisher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>inconnu</source>
        <translation>unknown</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>créateur</source>
        <translation>initiator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>modérateur</source>
        <translation>terminator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>contrôleur</source>
        <translation>validator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>éditeur</source>
        <translation>editor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>concepteur graphique</source>
        <translation>graphic designer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>développeur</source>
        <translation>technical implementer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fournisseur de contenu</source>
        <translation>content provider</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>contrôleur technique</source>
        <translation>technical validator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>contrôleur pédagogique</source>
        <translation>educational validator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>rédacteur</source>
        <translation>script writer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>concepteur didactique</source>
        <translation>instructional designer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>expert conseil</source>
        <translation>subject matter expert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>actif</source>
        <translation>active</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>explicatif</source>
        <translation>expositive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mixte</source>
        <translation>mixed</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>exercice</source>
        <translation>exercise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>simulation</source>
        <translation>simulation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>questionnaire</source>
        <translation>questionnaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>diagramme</source>
        <translation>diagram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>figure</source>
        <translation>figure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>graphique</source>
        <translation>graph</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>index</source>
        <translation>index</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>diapositive</source>
        <translation>slide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tableau</source>
        <translation>table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>texte narratif</source>
        <translation>narrative text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>examen</source>
        <translation>exam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>expérience</source>
        <translation>experiment</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>énoncé</source>
        <translation>problem statement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>auto-évaluation</source>
        <translation>self assessment</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lecture</source>
        <translation>lecture</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>enseignant</source>
        <translation>teacher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>apprenant</source>
        <translation>learner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>directeur</source>
        <translation>manager</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>école</source>
        <translation>school</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>enseignement supérieur</source>
        <translation>higher education</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>entraînement</source>
        <translation>training</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>autre</source>
        <translation>other</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>très facile</source>
        <translation>very easy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>facile</source>
        <translation>easy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>moyen</source>
        <translation>medium</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>difficile</source>
        <translation>difficult</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>très difficile</source>
        <translation>very difficult</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+233"/>
        <source>Non renseigné</source>
        <translation>Not given</translation>
    </message>
    <message>
        <location line="-232"/>
        <source>oui</source>
        <translation>yes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>non</source>
        <translation>no</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>fait partie de</source>
        <translation>is part of</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a des parties</source>
        <translation>has part</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>est une version de</source>
        <translation>is version of</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>est versionné</source>
        <translation>has version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>est le format de</source>
        <translation>is format of</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a un format</source>
        <translation>has format</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>référence</source>
        <translation>references</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>est référencé par</source>
        <translation>is referenced by</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>est fondé sur</source>
        <translation>is based on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>est la base de</source>
        <translation>is basis for</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nécessite</source>
        <translation>requires</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>est nécessaire pour</source>
        <translation>is required by</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>pré-requis</source>
        <translation>prerequisite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>objectif pédagogique</source>
        <translation>educational objective</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>niveau de compétence</source>
        <translation>skill level</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>niveau de sécurité</source>
        <translation>security level</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>compétence</source>
        <translation>competency</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>champ disciplinaire</source>
        <translation>discipline</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>notion</source>
        <translation>idea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>restriction d&apos;accessibilité</source>
        <translation>accessibility restrictions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>niveau éducatif détaillé</source>
        <translation>detailed educational level</translation>
    </message>
</context>
<context>
    <name>OmbrixMediathequeGetV1</name>
    <message>
        <location filename="../lib/ombrixmediathequegetv1/ombrixmediathequegetv1.cpp" line="+197"/>
        <source>Saisissez ici votre recherche ...</source>
        <translation>Type your search here ...</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Rechercher</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mots clés actuels :</source>
        <translation>Current keywords:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autres mots clés :</source>
        <translation>Other keywords:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Merci pour votre participation, vous pouvez maintenant faire une nouvelle recherche.</source>
        <translation>Thank you for your help, you can now make a new search.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entrez le mot que vous recherchez et appuyez sur entrée ou cliquez sur le bouton Rechercher.</source>
        <translation>Type the word you are looking for and press Enter or click the Search button.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Taille</source>
        <translation>Size</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Note</source>
        <translation>Rating</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Contributeur</source>
        <translation>Contributor</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Votre recherche n&apos;a donné aucune réponse ... c&apos;est gênant ! Voulez-vous compléter ce formulaire pour signaler à notre équipe qu&apos;il faudrait rajouter des ressources dans ce domaine ?</source>
        <translation>Your search found nothing ... that is a shame! Would you like to fill in this form to tell our team that resources on this subject should be added?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Avertissez-moi quand des ressources correspondantes seront disponibles</source>
        <translation>Let me know when matching resources are available</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adresse mail :</source>
        <translation>E-mail address:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Signaler</source>
        <translation>&amp;Report</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Votre recherche :</source>
        <translation>Your search:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Commentaires (cadre d&apos;utilisation, idées, remarques...)</source>
        <translation>Comments (how you would use it, ideas, remarks...)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Télécharger</source>
        <translation>&amp;Download</translation>
    </message>
    <message>
        <location line="+242"/>
        <source>Custom1</source>
        <translation>Custom1</translation>
    </message>
    <message>
        <location line="+399"/>
        <source>&lt;h3&gt;&lt;center&gt;Mots Clés&lt;/center&gt;&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;&lt;center&gt;Keywords&lt;/center&gt;&lt;/h3&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;h3&gt;&lt;center&gt;Résumé&lt;/center&gt;&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;&lt;center&gt;Summary&lt;/center&gt;&lt;/h3&gt;</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>La médiathèque ne répond pas. Vérifiez votre connexion, puis recommencez.</source>
        <translation>The media library does not answer. Check your connection, then try again.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>La médiathèque a envoyé une réponse illisible. Recommencez plus tard.</source>
        <translation>The media library sent an answer that cannot be read. Try again later.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>La médiathèque a refusé la demande (%1).</source>
        <translation>The media library refused the request (%1).</translation>
    </message>
    <message>
        <location line="+139"/>
        <location line="+10"/>
        <source>Le fichier %1 ne peut pas être enregistré : %2</source>
        <translation>The file %1 cannot be saved: %2</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Le module %1 ne peut pas être ouvert : %2</source>
        <translation>The module %1 cannot be opened: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Le fichier %1 n&apos;est ni une image, ni un son, ni une vidéo, ni un document PDF : il n&apos;est pas ouvert.</source>
        <translation>The file %1 is not a picture, a sound, a video or a PDF document: it is not opened.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>ombrix-data</source>
        <translation>ombrix-data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attention il semblerait que cette ressource ait déjà été indexée !
Vérifiez à l&apos;aide de la recherche...</source>
        <translation>Careful, this resource seems to be indexed already!
Check with a search...</translation>
    </message>
</context>
<context>
    <name>OmbrixMediathequePushV1</name>
    <message>
        <location filename="../lib/ombrixmediathequepushv1/ombrixmediathequepushv1.cpp" line="+74"/>
        <source>Description dans la langue du document</source>
        <translation>Description in the document&apos;s language</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>&amp;Supprimer de la selection</source>
        <translation>&amp;Remove from the selection</translation>
    </message>
    <message>
        <location filename="../lib/ombrixmediathequepushv1/ombrixmediathequepushv1mapping.cpp" line="+368"/>
        <source>Écrivez ici une description rapide de la ressource ...</source>
        <translation>Write a short description of the resource here ...</translation>
    </message>
    <message>
        <location filename="../lib/ombrixmediathequepushv1/ombrixmediathequepushv1taxonomy.cpp" line="+23"/>
        <source>Objectif de classification</source>
        <translation>Classification purpose</translation>
    </message>
    <message>
        <location filename="../lib/ombrixmediathequepushv1/ombrixmediathequepushv1upload.cpp" line="+144"/>
        <source>1. On demande une URI a </source>
        <translation>1. Asking for a URI from </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>2. Réponse de data à la demande d&apos;URI</source>
        <translation>2. Answer of data to the URI request</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>2. Réponse du service fichiers à la demande d&apos;URI</source>
        <translation>2. Answer of the file service to the URI request</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>2. Réponse de la médiathèque à la demande d&apos;URI</source>
        <translation>2. Answer of the media library to the URI request</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+7"/>
        <location line="+5"/>
        <location line="+16"/>
        <location line="+131"/>
        <source>Erreur de publication</source>
        <translation>Publishing error</translation>
    </message>
    <message>
        <location line="-158"/>
        <source>Le serveur n&apos;a pas attribué d&apos;identifiant à la ressource : rien n&apos;a été envoyé.</source>
        <translation>The server gave the resource no identifier: nothing was sent.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Le serveur a attribué un identifiant inattendu à la ressource : rien n&apos;a été envoyé.</source>
        <translation>The server gave the resource an unexpected identifier: nothing was sent.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+16"/>
        <source>Aucun module à publier.</source>
        <translation>No module to publish.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>3. Affectation de l&apos;URI suivante pour notre ressource: </source>
        <translation>3. Our resource gets the following URI: </translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+20"/>
        <location line="+10"/>
        <source>Erreur de fichier</source>
        <translation>File error</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Le module n&apos;a pas pu être préparé : %1</source>
        <translation>The module could not be prepared: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Le fichier semble incomplet (taille totale de %1 octets)</source>
        <translation>The file seems incomplete (total size %1 bytes)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>4. Sauvegarde du fichier .%1 avec cette URI dans la partie LOM.</source>
        <translation>4. Saving the .%1 file with this URI in its LOM part.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sauvegarde du fichier avant upload.</source>
        <translation>Saving the file before the upload.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload du fichier en cours ...</source>
        <translation>Uploading the file ...</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Upload du fichier LOM en cours ...</source>
        <translation>Uploading the LOM file ...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>5. Réponse du serveur à la demande d&apos;upload</source>
        <translation>5. Answer of the server to the upload request</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Le serveur n&apos;a pas accepté la ressource (%1).</source>
        <translation>The server did not accept the resource (%1).</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>L&apos;envoi a échoué (%1).</source>
        <translation>The upload failed (%1).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le serveur n&apos;a pas pu être joint : rien n&apos;a été publié.</source>
        <translation>The server could not be reached: nothing was published.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le serveur a refusé l&apos;envoi (erreur %1) : rien n&apos;a été publié.</source>
        <translation>The server refused the upload (error %1): nothing was published.</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>Le module n&apos;a pas pu être préparé : le dossier %1 n&apos;a pas pu être créé.</source>
        <translation>The unit could not be prepared: the folder %1 could not be created.</translation>
    </message>
</context>
<context>
    <name>OmbrixMessageBoxV1</name>
    <message>
        <location filename="../lib/ombrixmessageboxv1/ombrixmessageboxv1.cpp" line="+221"/>
        <source>OmbrixMessageBoxV1</source>
        <translation>OmbrixMessageBoxV1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cancel</source>
        <translation>cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>close</source>
        <translation>close</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yes</source>
        <translation>yes</translation>
    </message>
</context>
<context>
    <name>OmbrixMultiMediaDeviceChooserV1</name>
    <message>
        <location filename="../lib/ombrixmultimediav1/ombrixmultimediadevicechooserv1.cpp" line="+35"/>
        <location line="+1"/>
        <source>GroupBox</source>
        <translation>GroupBox</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Vous pouvez choisir en cochant :</source>
        <translation>You can choose by ticking:</translation>
    </message>
    <message>
        <source>Attention : aucun périphérique %1 n&apos;a été automatiquement sélectionné pour le son.</source>
        <translation type="vanished">Warning: no %1 sound device was chosen automatically.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choix du périphérique de sortie</source>
        <translation>Choose the output device</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>de sortie</source>
        <translation>output</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Choix du périphérique d&apos;entrée</source>
        <translation>Choose the input device</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>d&apos;entrée</source>
        <translation>input</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Aucun périphérique %1 n&apos;a été détecté pour le son...</source>
        <translation>No %1 sound device was found...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Le périphérique %1 par défaut a été sélectionné pour le son.</source>
        <translation>The default %1 sound device was chosen.</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>Périphérique par défaut du système</source>
        <translation>The system&apos;s default device</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serveur de son PulseAudio</source>
        <translation>PulseAudio sound server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serveur de son PipeWire</source>
        <translation>PipeWire sound server</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Carte son %1</source>
        <translation>Sound card %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Carte son %1, périphérique %2</source>
        <translation>Sound card %1, device %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Carte son %1, sortie HDMI %2</source>
        <translation>Sound card %1, HDMI output %2</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Aucun périphérique %1 n&apos;est encore choisi pour le son : cochez celui que vous voulez utiliser.</source>
        <translation>No %1 device is chosen for the sound yet: tick the one you want to use.</translation>
    </message>
</context>
<context>
    <name>OmbrixMultiMediaV1</name>
    <message>
        <location filename="../lib/ombrixmultimediav1/ombrixmultimediav1.cpp" line="+121"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>OmbrixNetworkAccessManagerV1</name>
    <message>
        <location filename="../lib/ombrixnetworkaccessmanagerv1/ombrixsignonv1.cpp" line="+323"/>
        <source>Le service d&apos;authentification a refusé la connexion.</source>
        <translation>The sign-in service refused the connection.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Identifiant ou mot de passe incorrect.</source>
        <translation>Wrong user name or password.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le service d&apos;authentification ne répond pas.</source>
        <translation>The sign-in service does not answer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>La connexion sécurisée au service d&apos;authentification a échoué.</source>
        <translation>The secure connection to the sign-in service failed.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le service d&apos;authentification n&apos;est pas joignable.</source>
        <translation>The sign-in service cannot be reached.</translation>
    </message>
    <message>
        <location filename="../lib/ombrixnetworkaccessmanagerv1/ombrixnetworkaccessmanagerv1windows.cpp" line="+40"/>
        <source>Configuration enregistrée</source>
        <translation>Settings saved</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La configuration du proxy est enregistrée 
 Host : %1 
 Port : %2</source>
        <translation>The proxy settings are saved 
 Host: %1 
 Port: %2</translation>
    </message>
</context>
<context>
    <name>OmbrixNetworkProxySettings</name>
    <message>
        <location filename="../lib/ombrixnetworkaccessmanagerv1/ombrixnetworkproxysettings.cpp" line="+23"/>
        <source>Configuration du proxy</source>
        <translation>Proxy settings</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Configuration du serveur proxy pour accéder à Internet</source>
        <translation>Proxy server settings for reaching the Internet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pas de proxy</source>
        <translation>No proxy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Détection automatique des paramètres de proxy</source>
        <translation>Detect the proxy settings automatically</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Utiliser la configuration du système d&apos;exploitation</source>
        <translation>Use the settings of the operating system</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adresse de configuration automatique du proxy</source>
        <translation>Automatic proxy configuration address</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Actualiser</source>
        <translation>Reload</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Configuration manuelle du proxy</source>
        <translation>Manual proxy settings</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Proxy HTTP :</source>
        <translation>HTTP proxy:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Proxy SSL :</source>
        <translation>SSL proxy:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Proxy FTP :</source>
        <translation>FTP proxy:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hôte SOCKS :</source>
        <translation>SOCKS host:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Port :</source>
        <translation>Port:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Utiliser ce serveur pour tous les protocoles</source>
        <translation>Use this server for all protocols</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SOCKS v4</source>
        <translation>SOCKS v4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SOCKS v5</source>
        <translation>SOCKS v5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pas de proxy pour :</source>
        <translation>No proxy for:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OmbrixNumericLinearPadv1</name>
    <message>
        <location filename="../lib/ombrixnumericlinearpadv1/ombrixnumericlinearpadv1.cpp" line="+36"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>OmbrixPageAccueilV1</name>
    <message>
        <location filename="../lib/ombrixpageaccueilv1/ombrixpageaccueilv1.cpp" line="+26"/>
        <source>Pointe et clique</source>
        <translation>Point and click</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suite continue</source>
        <translation>Continuous sequence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sauts</source>
        <translation>Jumps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Devine le suivant</source>
        <translation>Guess the next</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Revenir à l&apos;éditeur</source>
        <translation>Back to the editor</translation>
    </message>
</context>
<context>
    <name>OmbrixProxyPasswordDialog</name>
    <message>
        <location filename="../lib/ombrixnetworkaccessmanagerv1/ombrixproxypassworddialog.cpp" line="+22"/>
        <source>Authentification requise</source>
        <translation>Sign-in required</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Votre connexion internet nécessite une authentification :</source>
        <translation>Your Internet connection needs you to sign in:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Identifiant :</source>
        <translation>User name:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mot de passe :</source>
        <translation>Password:</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Mot de passe non enregistré</source>
        <translation>Password not saved</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le mot de passe du proxy ne peut pas être enregistré sur cet ordinateur. Il servira jusqu&apos;à la fermeture du programme, puis il sera oublié.</source>
        <translation>The proxy password cannot be saved on this computer. It will be used until the program closes, then forgotten.</translation>
    </message>
</context>
<context>
    <name>OmbrixRecorder</name>
    <message>
        <location filename="../lib/ombrixmultimediav1/ombrixrecordingtake.cpp" line="+160"/>
        <source>Aucun fichier d&apos;enregistrement.</source>
        <translation>No recording file.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>L&apos;enregistrement est vide.</source>
        <translation>The recording is empty.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Impossible d&apos;écrire %1.</source>
        <translation>Cannot write %1.</translation>
    </message>
</context>
<context>
    <name>OmbrixSSOLoginV1</name>
    <message>
        <location filename="../lib/ombrixssologinv1/ombrixssologinv1.cpp" line="+52"/>
        <source>Pas de domaine renseigné</source>
        <translation>No domain given</translation>
    </message>
    <message>
        <location line="+290"/>
        <source>Authentification Ombrix</source>
        <translation>Ombrix sign-in</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Identification</source>
        <translation>Sign-in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Identifiant :</source>
        <translation>User name:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mot de passe : </source>
        <translation>Password: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Domaine 
d&apos;authentification</source>
        <translation>Sign-in 
domain</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Je me connecte</source>
        <translation>Sign me in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mot de passe oublié</source>
        <translation>Forgotten password</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ouvrir un compte</source>
        <translation>Open an account</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Votre email :</source>
        <translation>Your e-mail:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Créer mon compte</source>
        <translation>Create my account</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Demande nouveau mot de passe</source>
        <translation>Ask for a new password</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Domaine d&apos;identification :</source>
        <translation>Sign-in domain:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valider</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="+320"/>
        <source>Identifiant ou mot de passe incorrect ...</source>
        <translation>Wrong user name or password ...</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Connexion réussie pour l&apos;utilisateur %1.</source>
        <translation>User %1 is now signed in.</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Domaine ajouté avec succès</source>
        <translation>Domain added</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Veuillez entrer un domaine valide</source>
        <translation>Please enter a valid domain</translation>
    </message>
    <message>
        <location line="-122"/>
        <location line="+131"/>
        <location line="+13"/>
        <source>Veuillez entrer une adresse mail valide</source>
        <translation>Please enter a valid e-mail address</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Envoi de la demande en cours...</source>
        <translation>Sending the request...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Erreur requête réseau.
 Veuillez vérifier vos paramètres réseau</source>
        <translation>Network request error.
 Please check your network settings</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+24"/>
        <source>Erreur requête réseau. Veuillez vérifier vos paramètres réseau</source>
        <translation>Network request error. Please check your network settings</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Le service n&apos;a pas pu traiter la demande (%1).</source>
        <translation>The service could not handle the request (%1).</translation>
    </message>
    <message>
        <location line="-337"/>
        <source>Service injoignable</source>
        <translation>Service unreachable</translation>
    </message>
    <message>
        <location line="+187"/>
        <source>Le service d&apos;authentification a refusé la connexion.</source>
        <translation>The sign-on service refused the connection.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le service d&apos;authentification n&apos;est pas joignable : vérifiez la connexion au réseau.</source>
        <translation>The sign-on service cannot be reached: check the network connection.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le service d&apos;authentification ne répond pas à temps : réessayez plus tard.</source>
        <translation>The sign-on service does not answer in time: try again later.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le certificat du service d&apos;authentification a été refusé : la connexion n&apos;est pas sûre.</source>
        <translation>The sign-on service&apos;s certificate was refused: the connection is not safe.</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Veuillez saisir votre mot de passe</source>
        <translation>Please enter your password</translation>
    </message>
</context>
<context>
    <name>OmbrixSplashScreenV1</name>
    <message>
        <location filename="../lib/ombrixsplashscreenv1/ombrixsplashscreenv1.cpp" line="+240"/>
        <source>Authentification</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Anonyme</source>
        <translation>Anonymous</translation>
    </message>
</context>
<context>
    <name>OmbrixStateMachineV1</name>
    <message>
        <location filename="../lib/ombrixexercicev1/ombrixstatemachinev1.cpp" line="+178"/>
        <source>Exercices</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exercice</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+34"/>
        <source>Suite</source>
        <translation>Next</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Un petit coup de pouce ?</source>
        <translation>Need a little help?</translation>
    </message>
</context>
<context>
    <name>OmbrixTexteV1</name>
    <message>
        <location filename="../lib/ombrixtextev1/ombrixtextev1.cpp" line="+38"/>
        <source>Sans nom</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <location line="+172"/>
        <source>&amp;Édition</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Enregistrer</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Im&amp;primer...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Gras</source>
        <translation>&amp;Bold</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Italique</source>
        <translation>&amp;Italic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Souligné</source>
        <translation>&amp;Underline</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>À gauc&amp;he</source>
        <translation>&amp;Left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>À d&amp;roite</source>
        <translation>&amp;Right</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;À d&amp;roite</source>
        <translation>&amp;Ri&amp;ght</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Au c&amp;entre</source>
        <translation>C&amp;enter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Justifié</source>
        <translation>&amp;Justify</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Couleur...</source>
        <translation>&amp;Color...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <location line="+198"/>
        <source>Sauvegarder sous...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Imprimer le document</source>
        <translation>Print the document</translation>
    </message>
</context>
<context>
    <name>OmbrixVisionneuseImageV1</name>
    <message>
        <location filename="../lib/ombrixmediathequegetv1/ombrixvisionneuseimagev1.cpp" line="+138"/>
        <source>&amp;Ouvrir...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprimer...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;In (25%)</source>
        <translation>Zoom &amp;In (25%)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom &amp;Out (25%)</source>
        <translation>Zoom &amp;Out (25%)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Taille Normale</source>
        <translation>&amp;Normal size</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Ajuster a la fenetre</source>
        <translation>&amp;Fit to window</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;A propos</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+113"/>
        <source>Visionneuse Image</source>
        <translation>Picture viewer</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Vue</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Impossible d&apos;ouvrir %1.</source>
        <translation>Cannot open %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ouvrir fichier</source>
        <translation>Open file</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>A Propos</source>
        <translation>About</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;&lt;b&gt;La Visionneuse d&apos;Image&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Permet d&apos;afficher une image, de zoomer, d&apos;ajuster la taille de l&apos;image à la fenetre et d&apos;imprimer (pdf). &lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;The Picture Viewer&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Shows a picture, zooms in and out, fits the picture to the window and prints (pdf). &lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>OmbrixWidgetAssistantEtapesV1</name>
    <message>
        <location filename="../lib/ombrixwidgetassistantetapesv1/ombrixwidgetassistantetapesv1.cpp" line="+48"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>OmbrixWidgetContribution</name>
    <message>
        <location filename="../lib/ombrixwidgetlom/ombrixwidgetcontribution.cpp" line="+32"/>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>2.3.1 Rôle</source>
        <translation>2.3.1 Role</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>2.3.3 Date</source>
        <translation>2.3.3 Date</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2.3.2 Entité</source>
        <translation>2.3.2 Entity</translation>
    </message>
</context>
<context>
    <name>OmbrixWidgetLOMFrV1</name>
    <message>
        <location filename="../lib/ombrixwidgetlom/ombrixwidgetlomfrv1.cpp" line="+102"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indexation LOMFR</source>
        <translation>LOMFR indexing</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;html&gt;&lt;body style=&quot;font-family:&apos;Sans&apos;; font-size:10pt;&quot;&gt;&lt;p&gt;Ce Logiciel respecte la norme LOMFR (Learning Object Metadata) permettant de décrire les ressources produites facilitant ainsi leur indexation.&lt;/p&gt;&lt;p align=&quot;justify&quot;&gt;Les documents produits sont ainsi plus facile à retrouver.&lt;/p&gt;&lt;p align=&quot;justify&quot;&gt;Vous devez renseigner manuellement des informations précises quand à la ressource que vous produisez, condition indispensable à une indexation correcte ...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body style=&quot;font-family:&apos;Sans&apos;; font-size:10pt;&quot;&gt;&lt;p&gt;This program follows the LOMFR standard (Learning Object Metadata), which describes the resources you make and so makes them easier to index.&lt;/p&gt;&lt;p align=&quot;justify&quot;&gt;This way the documents you make are easier to find.&lt;/p&gt;&lt;p align=&quot;justify&quot;&gt;You must fill in precise information about the resource you are making by hand: it is the only way to index it correctly ...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1.1 Identifiant</source>
        <translation>1.1 Identifier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1.1.1 Catalogue </source>
        <translation>1.1.1 Catalog </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>URI</source>
        <translation>URI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valeur URI (Uniform Resource Identifier) contrainte</source>
        <translation>Constrained URI (Uniform Resource Identifier) value</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1.1.2 Entrée </source>
        <translation>1.1.2 Entry </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fournie par OmbrixMédiathèque</source>
        <translation>Provided by OmbrixMédiathèque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entrez une adresse http:// valide</source>
        <translation>Enter a valid http:// address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1.2 Titre </source>
        <translation>1.2 Title </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saisissez le titre que portera le module. Il sera suffixé .obx</source>
        <translation>Type the title of the module. It will end with .obx</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vous devez être authentifié pour modifier ou compléter ces informations</source>
        <translation>You must be signed in to change or complete this information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&apos;authentifier</source>
        <translation>Sign in</translation>
    </message>
</context>
<context>
    <name>OmbrixWidgetLOMSuiteV1</name>
    <message>
        <location filename="../lib/ombrixwidgetlom/ombrixwidgetlomsuitev1.cpp" line="+99"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Indexation LOM (2/2)</source>
        <translation>LOM indexing (2/2)</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>5.2 Type ressource pédagogique</source>
        <translation>5.2 Learning resource type</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>5.6 Niveau Public Cible</source>
        <translation>5.6 Target audience level</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>5.7 Tranche âge : </source>
        <translation>5.7 Age range: </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>5.10 Proposition d&apos;utilisation</source>
        <translation>5.10 Suggested use</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>5.12 Activités induites</source>
        <translation>5.12 Resulting activities</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>5.14 Lieu</source>
        <translation>5.14 Place</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>5.13 Validation des acquis</source>
        <translation>5.13 Assessment of learning</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>5.15 Modalités pédagogiques</source>
        <translation>5.15 Teaching methods</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>5.16 Outils</source>
        <translation>5.16 Tools</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>6.2 Copyright et autres restrictions</source>
        <translation>6.2 Copyright and other restrictions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>6.1 Coût</source>
        <translation>6.1 Cost</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>6.3 Description</source>
        <translation>6.3 Description</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>9.1 Objectif</source>
        <translation>9.1 Purpose</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>LabelAcacher</source>
        <translation>LabelAcacher</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>9.3 Description</source>
        <translation>9.3 Description</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>9.4 Mot-clé      </source>
        <translation>9.4 Keyword      </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Vous devez être authentifié pour modifier ou compléter ces informations</source>
        <translation>You must be signed in to change or complete this information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&apos;authentifier</source>
        <translation>Sign in</translation>
    </message>
</context>
<context>
    <name>OmbrixWidgetLOMV1</name>
    <message>
        <location filename="../lib/ombrixwidgetlom/ombrixwidgetlomv1.cpp" line="+175"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indexation LOM (1/2)</source>
        <translation>LOM indexing (1/2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1.5 Mot clé libre</source>
        <translation>1.5 Free keyword</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>1.10 Typologie générale de document</source>
        <translation>1.10 General document type</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>4.1 Format</source>
        <translation>4.1 Format</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>4.2 Taille du fichier</source>
        <translation>4.2 File size</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ko</source>
        <translation>KB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4.7 Durée</source>
        <translation>4.7 Duration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vous devez être authentifié pour modifier ou compléter ces informations</source>
        <translation>You must be signed in to change or complete this information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&apos;authentifier</source>
        <translation>Sign in</translation>
    </message>
</context>
<context>
    <name>OmbrixWidgetSCOLOMFrV1</name>
    <message>
        <location filename="../lib/ombrixwidgetlom/ombrixwidgetscolomfrv1.cpp" line="+180"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indexation ScoLOMFR</source>
        <translation>ScoLOMFR indexing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1.3 Langue </source>
        <translation>1.3 Language </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1.4 Description </source>
        <translation>1.4 Description </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2.3 Contributions</source>
        <translation>2.3 Contributions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4.3 Localisation</source>
        <translation>4.3 Location</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ce Logiciel respecte également la norme ScoLOMFR.&lt;br/&gt;La saisie des informations ci-dessus permet l&apos;indexation de ce module dans le respect de la norme.</source>
        <translation>This program also follows the ScoLOMFR standard.&lt;br/&gt;With the information entered above, this module can be indexed as the standard requires.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vous devez être authentifié pour modifier ou compléter ces informations</source>
        <translation>You must be signed in to change or complete this information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&apos;authentifier</source>
        <translation>Sign in</translation>
    </message>
</context>
<context>
    <name>OmbrixWidgetTaxon</name>
    <message>
        <location filename="../lib/ombrixwidgetlom/ombrixwidgettaxon.cpp" line="+30"/>
        <source>GroupBox</source>
        <translation>GroupBox</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>9.2 Chemin taxon</source>
        <translation>9.2 Taxon path</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>9.2.1 Source</source>
        <translation>9.2.1 Source</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>9.2.2 Taxon</source>
        <translation>9.2.2 Taxon</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>9.2.2.1 ID</source>
        <translation>9.2.2.1 ID</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>9.2.2.2 Entrée</source>
        <translation>9.2.2.2 Entry</translation>
    </message>
</context>
<context>
    <name>QGroupBox</name>
    <message>
        <location line="+20"/>
        <source>9.2.2.1 ID - </source>
        <translation>9.2.2.1 ID - </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>9.2.2.2 Entrée - </source>
        <translation>9.2.2.2 Entry - </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../lib/ombrixlomv1/ombrixlomfrv1.cpp" line="+12"/>
        <location filename="../lib/ombrixlomv1/ombrixscolomfrv1.cpp" line="+16"/>
        <source>Non renseigné</source>
        <translation>Not given</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>collection</source>
        <translation>collection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ensemble de données</source>
        <translation>dataset</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>image</source>
        <translation>image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>image en mouvement</source>
        <translation>moving image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>image fixe</source>
        <translation>still image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logiciel</source>
        <translation>software</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../lib/ombrixlomv1/ombrixscolomfrv1.cpp" line="+52"/>
        <source>objet physique</source>
        <translation>physical object</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ressource interactive</source>
        <translation>interactive resource</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>service</source>
        <translation>service</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>son</source>
        <translation>sound</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>texte</source>
        <translation>text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>évènement</source>
        <translation>event</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>animer</source>
        <translation>lead</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>apprendre</source>
        <translation>learn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>collaborer</source>
        <translation>collaborate</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>communiquer</source>
        <translation>communicate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>coopérer</source>
        <translation>cooperate</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>créer</source>
        <translation>create</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lire</source>
        <translation>read</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>observer</source>
        <translation>observe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>organiser</source>
        <translation>organise</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>produire</source>
        <translation>produce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>publier</source>
        <translation>publish</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>rechercher</source>
        <translation>search</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>s&apos;auto-former</source>
        <translation>teach oneself</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>s&apos;exercer</source>
        <translation>practise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>s&apos;informer</source>
        <translation>find out</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>s&apos;évaluer</source>
        <translation>self-assess</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>se former</source>
        <translation>train</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>simuler</source>
        <translation>simulate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>échanger</source>
        <translation>exchange</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>animation</source>
        <translation>animation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>démonstration</source>
        <translation>demonstration</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../lib/ombrixlomv1/ombrixscolomfrv1.cpp" line="+129"/>
        <source>glossaire</source>
        <translation>glossary</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>guide</source>
        <translation>guide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>matériel de référence</source>
        <translation>reference material</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>méthodologie</source>
        <translation>methodology</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>outil</source>
        <translation>tool</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>scénario pédagogique</source>
        <translation>lesson plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tutoriel</source>
        <translation>tutorial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>évaluation</source>
        <translation>assessment</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>doctorat</source>
        <translation>doctorate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>enseignement primaire</source>
        <translation>primary education</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>enseignement secondaire</source>
        <translation>secondary education</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>formation continue</source>
        <translation>continuing education</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>formation en entreprise</source>
        <translation>workplace training</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>licence</source>
        <translation>bachelor&apos;s degree</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>master</source>
        <translation>master&apos;s degree</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> a pour prérequis</source>
        <translation> has prerequisite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>est associée à</source>
        <translation>is associated with</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>est la localisation de</source>
        <translation>is localisation of</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>est la traduction de</source>
        <translation>is translation of</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>est prérequis de</source>
        <translation>is prerequisite of</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fait l&apos;objet d&apos;une localisation</source>
        <translation>has localisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fait l&apos;objet d&apos;une traduction</source>
        <translation>has translation</translation>
    </message>
    <message>
        <location filename="../lib/ombrixlomv1/ombrixscolomfrv1.cpp" line="-180"/>
        <source>Non renseignée</source>
        <translation>Not given</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>annuaire</source>
        <translation>directory</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>article</source>
        <translation>article</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+143"/>
        <source>atlas</source>
        <translation>atlas</translation>
    </message>
    <message>
        <location line="-142"/>
        <source>bande dessinée</source>
        <translation>comic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>banque d&apos;images</source>
        <translation>image bank</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>banque de vidéos</source>
        <translation>video bank</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+141"/>
        <source>base de données</source>
        <translation>database</translation>
    </message>
    <message>
        <location line="-140"/>
        <source>bibliographie/sitographie</source>
        <translation>bibliography/webography</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>biographie</source>
        <translation>biography</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>carte</source>
        <translation>map</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>carte heuristique et conceptuelle</source>
        <translation>mind map and concept map</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>chronologie</source>
        <translation>timeline</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>collection de documents</source>
        <translation>collection of documents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>collection de données</source>
        <translation>collection of data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>compte rendu</source>
        <translation>report</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>conférence</source>
        <translation>lecture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>diaporama</source>
        <translation>slide show</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dossier documentaire</source>
        <translation>document file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dossier technique</source>
        <translation>technical file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>exposition</source>
        <translation>exhibition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>feuille de calcul</source>
        <translation>spreadsheet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>film</source>
        <translation>film</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>image numérique</source>
        <translation>digital image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>jeu de données</source>
        <translation>data set</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>livre numérique</source>
        <translation>e-book</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>maquette/prototype</source>
        <translation>model/prototype</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>norme</source>
        <translation>standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>note</source>
        <translation>note</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>objet</source>
        <translation>object</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>objet 3D</source>
        <translation>3D object</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ouvrage</source>
        <translation>book</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>partition</source>
        <translation>score</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>partition musicale</source>
        <translation>sheet music</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>photographie</source>
        <translation>photograph</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+166"/>
        <source>podcast</source>
        <translation>podcast</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>programme scolaire</source>
        <translation>school curriculum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>présentation multimédia</source>
        <translation>multimedia presentation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>périodique</source>
        <translation>periodical</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>rapport</source>
        <translation>report (official)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>référentiel de compétences</source>
        <translation>skills framework</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>schéma/graphique</source>
        <translation>diagram/chart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>site web</source>
        <translation>website</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tableau</source>
        <translation>table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tableau (art)</source>
        <translation>painting</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>web média</source>
        <translation>web media</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>diffuseur/distributeur</source>
        <translation>publisher/distributor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>annales</source>
        <translation>past papers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cyberquête</source>
        <translation>webquest</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>jeu éducatif</source>
        <translation>educational game</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>manuel d&apos;enseignement</source>
        <translation>textbook</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>méthode de langues</source>
        <translation>language course</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>production d&apos;élève</source>
        <translation>pupil&apos;s work</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>témoignage pédagogique</source>
        <translation>teaching account</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>étude de cas</source>
        <translation>case study</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>expérimenter</source>
        <translation>experiment</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>en CDI</source>
        <translation>in the school library (CDI)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>en amphithéâtre</source>
        <translation>in a lecture hall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>en atelier</source>
        <translation>in a workshop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>en atelier de pédagogie personnalisée</source>
        <translation>in a personalised learning workshop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>en bibliothèque médiathèque</source>
        <translation>in a library or media library</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+36"/>
        <source>en entreprise</source>
        <translation>in a company</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>en installation de loisirs</source>
        <translation>in a leisure facility</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>en installation sportive</source>
        <translation>in a sports facility</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>en laboratoire</source>
        <translation>in a laboratory</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>en laboratoire de langues</source>
        <translation>in a language laboratory</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>en milieu familial</source>
        <translation>at home</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>en milieu professionnel</source>
        <translation>in the workplace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>en mobilité</source>
        <translation>on the move</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>en musée</source>
        <translation>in a museum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>en salle de classe</source>
        <translation>in the classroom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>en salle informatique</source>
        <translation>in a computer room</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>en salle multimédia</source>
        <translation>in a multimedia room</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>en établissement</source>
        <translation>at school</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>en établissement socioculturel</source>
        <translation>in a community centre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>espace dédié à une pratique spécifique</source>
        <translation>room for a specific activity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hors établissement</source>
        <translation>outside school</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>non précisé</source>
        <translation>not specified</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>IDD</source>
        <translation>IDD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PAC</source>
        <translation>PAC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PFE (BTS)</source>
        <translation>PFE (BTS)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PFMP (CAP)</source>
        <translation>PFMP (CAP)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PPCP</source>
        <translation>PPCP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TIPE</source>
        <translation>TIPE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TPE</source>
        <translation>TPE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>aide didactique</source>
        <translation>learning support</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>aide didactique individualisée</source>
        <translation>individual learning support</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>en alternance</source>
        <translation>work-study</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>en autonomie</source>
        <translation>independently</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>en classe entière</source>
        <translation>whole class</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>en collaboration</source>
        <translation>collaboratively</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>en groupe</source>
        <translation>in groups</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>en groupe de compétences</source>
        <translation>in ability groups</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>en ligne</source>
        <translation>online</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>en milieu professionel</source>
        <translation>in the workplace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>en tutorat</source>
        <translation>with a tutor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>liaison collège-lycée</source>
        <translation>lower to upper secondary transition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>liaison primaire-collège</source>
        <translation>primary to secondary transition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>modalité mixte</source>
        <translation>blended</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>partenariat électronique interécoles</source>
        <translation>online school partnership</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>projets interétablissement</source>
        <translation>projects between schools</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sortie culturelle</source>
        <translation>cultural outing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sortie pédagogique</source>
        <translation>school trip</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>spectacle</source>
        <translation>show</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>séjour pédagogique</source>
        <translation>residential trip</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>travail de recherche</source>
        <translation>research work</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>travail en interdisciplinarité</source>
        <translation>cross-curricular work</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>travaux dirigés</source>
        <translation>tutorials</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>travaux pratiques</source>
        <translation>practical work</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>visite d&apos;entreprise</source>
        <translation>company visit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>à distance</source>
        <translation>distance learning</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>échange pédagogique de classes</source>
        <translation>class exchange</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>étude dirigée</source>
        <translation>supervised study</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ENT</source>
        <translation>digital learning environment</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDA</source>
        <translation>PDA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SGBD</source>
        <translation>DBMS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SIG</source>
        <translation>GIS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TBI</source>
        <translation>interactive whiteboard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>appareil photographique</source>
        <translation>camera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>baladeur</source>
        <translation>portable media player</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>borne informatique</source>
        <translation>computer kiosk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>calculatrice</source>
        <translation>calculator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>camescope</source>
        <translation>camcorder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>carte heuristique</source>
        <translation>mind map</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>classe mobile</source>
        <translation>laptop trolley</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cédérom</source>
        <translation>CD-ROM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dictionnaire</source>
        <translation>dictionary</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>didacticiel</source>
        <translation>educational software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>documentation technique</source>
        <translation>technical documentation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>encyclopédie</source>
        <translation>encyclopaedia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>exerciseur</source>
        <translation>exercise builder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>logiciel PAO</source>
        <translation>desktop publishing software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logiciel d&apos;aide à l&apos;orientation</source>
        <translation>careers guidance software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logiciel d&apos;animation 2D</source>
        <translation>2D animation software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logiciel d&apos;animation 3D</source>
        <translation>3D animation software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logiciel d&apos;application</source>
        <translation>application software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logiciel d&apos;image de synthèse</source>
        <translation>CGI software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logiciel d&apos;édition Web</source>
        <translation>web authoring software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logiciel de communication et d&apos;échange</source>
        <translation>communication software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logiciel de dessin assisté par ordinateur</source>
        <translation>computer-aided design software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logiciel de développement d&apos;application</source>
        <translation>application development software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logiciel de gestion de contenu</source>
        <translation>content management software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logiciel de gestion de projet</source>
        <translation>project management software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logiciel de messagerie</source>
        <translation>e-mail software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logiciel de montage vidéo</source>
        <translation>video editing software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logiciel de présentation</source>
        <translation>presentation software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logiciel de recherche documentaire</source>
        <translation>document search software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logiciel de traitement d&apos;enquête</source>
        <translation>survey software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logiciel de traitement d&apos;image fixe</source>
        <translation>image editing software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logiciel de traitement de son</source>
        <translation>sound editing software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logiciel de traitement de tableaux et calculs</source>
        <translation>spreadsheet software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logiciel de traitement de texte</source>
        <translation>word processor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logiciel de traitement vidéo</source>
        <translation>video processing software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logiciel de travail collaboratif</source>
        <translation>collaborative work software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logiciel d’édition et de gestion d’exercices</source>
        <translation>exercise authoring and management software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logiciel organisateur des idées</source>
        <translation>idea organiser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logiciel ou application de lecture</source>
        <translation>reader software or app</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logiciel système et de programmation</source>
        <translation>system and programming software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logiciel text-to-speech</source>
        <translation>text-to-speech software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logiciels RIP</source>
        <translation>RIP software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>machine à commande numérique</source>
        <translation>CNC machine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>matériel</source>
        <translation>hardware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>matériel de lecture livre numérique</source>
        <translation>e-book reader</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>moteur de recherche</source>
        <translation>search engine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>navigateurs Web</source>
        <translation>web browsers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ordinateur</source>
        <translation>computer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>outil blogue</source>
        <translation>blog tool</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>outil d&apos;encodage</source>
        <translation>encoding tool</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>outil de compensation</source>
        <translation>assistive tool</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>outil de microscopie</source>
        <translation>microscopy tool</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>outil de mise en ligne</source>
        <translation>publishing tool</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>outil de modélisation</source>
        <translation>modelling tool</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ressource d&apos;information</source>
        <translation>information resource</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>rétroprojecteur</source>
        <translation>overhead projector</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>suite bureautique</source>
        <translation>office suite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>système d&apos;exploitation</source>
        <translation>operating system</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tablette informatique</source>
        <translation>tablet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vidéoprojecteur</source>
        <translation>video projector</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>écran tactile</source>
        <translation>touch screen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a pour aperçu</source>
        <translation>has preview</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a pour logo</source>
        <translation>has logo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a pour vignette</source>
        <translation>has thumbnail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>est l&apos;aperçu de</source>
        <translation>is preview of</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>compétences du socle commun</source>
        <translation>core curriculum skills</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>domaine d&apos;enseignement</source>
        <translation>teaching area</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>enseignement</source>
        <translation>teaching</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>label</source>
        <translation>label</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>public cible détaillé</source>
        <translation>detailed target audience</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>type de diffusion</source>
        <translation>distribution type</translation>
    </message>
    <message>
        <location filename="../lib/ombrixsplashscreenv1/ombrixsplashscreenv1.cpp" line="-118"/>
        <source>Chargement en cours, merci de patienter ... %1%</source>
        <translation>Loading, please wait ... %1%</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Chargement terminé.</source>
        <translation>Loading complete.</translation>
    </message>
    <message>
        <location filename="../src/startup/grovanestartup.cpp" line="+28"/>
        <source>Ombrix Grovane -- Dotline</source>
        <translation>Ombrix Grovane -- Dotline</translation>
    </message>
    <message>
        <source>Créer un nouveau module</source>
        <translation type="vanished">Create a new module</translation>
    </message>
    <message>
        <source>Modifier le module en cours</source>
        <translation type="vanished">Change the current module</translation>
    </message>
    <message>
        <source>Modifier un module existant</source>
        <translation type="vanished">Change an existing module</translation>
    </message>
    <message>
        <source>&lt;p&gt;Dans cette étape, vous déterminerez les paramètres valables pour l&apos;ensemble des exercices.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p style=&quot;margin-left:20px&quot;&gt;Le titre du projet&lt;/p&gt;&lt;p style=&quot;margin-left:20px&quot;&gt;La description du projet et son niveau de difficulté&lt;/p&gt;&lt;p style=&quot;margin-left:20px&quot;&gt;L&apos;auteur&lt;/p&gt;</source>
        <translation type="vanished">&lt;p&gt;In this step, you choose the settings that hold for all the exercises.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p style=&quot;margin-left:20px&quot;&gt;The title of the project&lt;/p&gt;&lt;p style=&quot;margin-left:20px&quot;&gt;The description of the project and how difficult it is&lt;/p&gt;&lt;p style=&quot;margin-left:20px&quot;&gt;The author&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Titre et langue du projet</source>
        <translation type="vanished">Title and language of the project</translation>
    </message>
    <message>
        <source>Description du projet</source>
        <translation type="vanished">Description of the project</translation>
    </message>
    <message>
        <source>Niveau de difficulté</source>
        <translation type="vanished">Difficulty level</translation>
    </message>
    <message>
        <source>Auteur</source>
        <translation type="vanished">Author</translation>
    </message>
    <message>
        <source>Afficher un résumé</source>
        <translation type="vanished">Show a summary</translation>
    </message>
    <message>
        <source>Essa&amp;yer</source>
        <translation type="vanished">&amp;Try</translation>
    </message>
    <message>
        <source>&amp;Enregistrer</source>
        <translation type="vanished">&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Publier</source>
        <translation type="vanished">&amp;Publish</translation>
    </message>
    <message>
        <source>Ajouter un autre exercice</source>
        <translation type="vanished">Add another exercise</translation>
    </message>
    <message>
        <source>Nombre d&apos;images à présenter</source>
        <translation type="vanished">Number of pictures to show</translation>
    </message>
    <message>
        <source>Supprimer cet exercice</source>
        <translation type="vanished">Delete this exercise</translation>
    </message>
    <message>
        <source>Exercice N°1</source>
        <translation type="vanished">Exercise 1</translation>
    </message>
    <message>
        <source>1) Gestion des exercices</source>
        <translation type="vanished">1) Exercises</translation>
    </message>
    <message>
        <source>Ajouter des images</source>
        <translation type="vanished">Add pictures</translation>
    </message>
    <message>
        <source>Supprimer cette image</source>
        <translation type="vanished">Delete this picture</translation>
    </message>
    <message>
        <source>2 ) Gestion des Images</source>
        <translation type="vanished">2 ) Pictures</translation>
    </message>
    <message>
        <source>Pointe et clique</source>
        <translation type="vanished">Point and click</translation>
    </message>
    <message>
        <source>Montrer les nombres</source>
        <translation type="vanished">Show the numbers</translation>
    </message>
    <message>
        <source>Suite Continue</source>
        <translation type="vanished">Continuous sequence</translation>
    </message>
    <message>
        <source>Valeur de départ</source>
        <translation type="vanished">Start value</translation>
    </message>
    <message>
        <source>Ordre</source>
        <translation type="vanished">Order</translation>
    </message>
    <message>
        <source>Croissant</source>
        <translation type="vanished">Increasing</translation>
    </message>
    <message>
        <source>Décroissant </source>
        <translation type="vanished">Decreasing </translation>
    </message>
    <message>
        <source>Sauts et Devine</source>
        <translation type="vanished">Jumps and Guess the next</translation>
    </message>
    <message>
        <source>Pas</source>
        <translation type="vanished">Step</translation>
    </message>
    <message>
        <source>Nb de valeurs
Intermédiaires</source>
        <translation type="vanished">Number of values
in between</translation>
    </message>
    <message>
        <source>3) Paramétrage des activités</source>
        <translation type="vanished">3) Activity settings</translation>
    </message>
    <message>
        <source>Taille et couleurs des gommettes</source>
        <translation type="vanished">Size and colors of the dots</translation>
    </message>
    <message>
        <source>Taille des gommettes</source>
        <translation type="vanished">Size of the dots</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="vanished">Normal</translation>
    </message>
    <message>
        <source>Sélectionné</source>
        <translation type="vanished">Selected</translation>
    </message>
    <message>
        <source>Cliqué</source>
        <translation type="vanished">Clicked</translation>
    </message>
    <message>
        <source>Première gommette</source>
        <translation type="vanished">First dot</translation>
    </message>
    <message>
        <source>Dernière gommette</source>
        <translation type="vanished">Last dot</translation>
    </message>
    <message>
        <source>Tester</source>
        <translation type="vanished">Try out</translation>
    </message>
    <message>
        <source>4) Paramétrage des gommettes</source>
        <translation type="vanished">4) Dot settings</translation>
    </message>
    <message>
        <source>&lt;b&gt;Consignes à afficher pour&lt;/b&gt;</source>
        <translation type="vanished">&lt;b&gt;Instructions to show for&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Suite continue</source>
        <translation type="vanished">Continuous sequence</translation>
    </message>
    <message>
        <source>Sauts</source>
        <translation type="vanished">Jumps</translation>
    </message>
    <message>
        <source>Devine</source>
        <translation type="vanished">Guess the next</translation>
    </message>
    <message>
        <source>Ombrix Data</source>
        <translation type="vanished">Ombrix Data</translation>
    </message>
    <message>
        <source>Disque local</source>
        <translation type="vanished">Local disk</translation>
    </message>
    <message>
        <source>J&apos;ai fini de sélectionner des images</source>
        <translation type="vanished">I have finished choosing pictures</translation>
    </message>
    <message>
        <source>Complétez les champs ci-dessous permettra une indexation conforme à la norme SCOLOMFr facilitant les recherches pertinentes.</source>
        <translation type="vanished">Filling in the fields below gives an indexing that follows the SCOLOMFr standard and makes relevant searches easier.</translation>
    </message>
    <message>
        <source>Revenir</source>
        <translation type="vanished">Go back</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <location filename="../lib/ombrixtextev1/ombrixtextev1.cpp" line="-24"/>
        <source>Fichiers ODF (*.odt)</source>
        <translation>ODF files (*.odt)</translation>
    </message>
    <message>
        <location filename="../lib/ombrixmediathequegetv1/ombrixmediathequegetv1.cpp" line="-475"/>
        <source>Veuillez patienter...</source>
        <translation>Please wait...</translation>
    </message>
</context>
<context>
    <name>Ui::OmbrixMediathequePushV1</name>
    <message>
        <location filename="../lib/ombrixmediathequepushv1/ombrixmediathequepushv1ui.cpp" line="+313"/>
        <source>Publier sur la Médiatheque</source>
        <translation>Publish to the media library</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1.3 Langue utilisée pour la ressource :</source>
        <translation>1.3 Language of the resource:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1.2 Titre </source>
        <translation>1.2 Title </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saisissez le titre que portera le module.</source>
        <translation>Type the title of the module.</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Prérempli selon le titre du document indiqué dans l&apos;éditeur (probable)</source>
        <translation>Filled in from the document title given in the editor (probably)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>1.4 Description </source>
        <translation>1.4 Description </translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Description dans la langue du document</source>
        <translation>Description in the document&apos;s language</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Mots clés (recherche) :</source>
        <translation>Keywords (search):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saisissez un mot et appuyez sur entrée pour lancer la recherche sur notre serveur de thésaurus</source>
        <translation>Type a word and press Enter to search our thesaurus server</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>Cliquez ici pour ajouter ce mot clé</source>
        <translation>Click here to add this keyword</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>1.5 Mots clés sélectionnés :</source>
        <translation>1.5 Chosen keywords:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ou ajout d&apos;un mot clé (manuel)</source>
        <translation>Or add a keyword (by hand)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1.10 Typologie générale de document</source>
        <translation>1.10 General document type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2.3 Contributions</source>
        <translation>2.3 Contributions</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rôle</source>
        <translation>Role</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>5.2 Type ressource pédagogique</source>
        <translation>5.2 Learning resource type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5.6 Niveau Public Cible</source>
        <translation>5.6 Target audience level</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5.10 Proposition d&apos;utilisation</source>
        <translation>5.10 Suggested use</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5.12 Activités induites</source>
        <translation>5.12 Resulting activities</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5.14 Lieu</source>
        <translation>5.14 Place</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5.15 Modalités pédagogiques</source>
        <translation>5.15 Teaching methods</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5.16 Outils</source>
        <translation>5.16 Tools</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>6.3 Licence :</source>
        <translation>6.3 License:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note: Seules les ressources libres peuvent être hébergées sur la Médiathèque. Assurez-vous que la totalité des ressources présentes dans votre module est compatible avec la licence que vous choisissez.</source>
        <translation>Note: only free resources can be hosted on the media library. Make sure that every resource in your module fits the license you choose.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>9.1 Classification : sélectionnez par double-clic des items pour un ou plusieurs objectifs de classification (parmi compétence, domaine d&apos;enseignement, niveau éducatif détaillé, public cible détaillé)</source>
        <translation>9.1 Classification: double-click items to choose them for one or more classification purposes (skill, teaching subject, detailed school level, detailed target audience)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Informations techniques (journal entre le client et le serveur):</source>
        <translation>Technical information (log between the client and the server):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Envoyer sur le serveur</source>
        <translation>&amp;Send to the server</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Fermer la fenêtre</source>
        <translation>&amp;Close the window</translation>
    </message>
</context>
<context>
    <name>frmDisqueLocal</name>
    <message>
        <location filename="../lib/ombrixboxfilemanagerv1/frmdisquelocal.cpp" line="+21"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Rechercher</source>
        <translation>&amp;Search</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../lib/ombrixapplicationv1/ombrixapplicationv1commandline.cpp" line="+57"/>
        <source>No debug and No log.</source>
        <translation>No debug and no log.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The user mail adress for authentification. This option must be followed by the --pass option</source>
        <translation>The user&apos;s e-mail address for signing in. This option must be followed by the --password option</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>prenom.nom@exemple.fr</source>
        <translation>firstname.lastname@example.org</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The user passworword for authentification.</source>
        <translation>The user&apos;s password for signing in.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>secretpass</source>
        <translation>secretpass</translation>
    </message>
</context>
</TS>
