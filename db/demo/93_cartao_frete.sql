-- The freight-card service of the carrier register answers at fake-services
-- (port 8443), beside the demo's other outside services; its namespace is
-- the installation setting ERP_PAMCARD_NAMESPACE.
UPDATE vorna_mat.integracao_api
   SET url = 'https://127.0.0.1:8443/sistemapamcard/services/WSTransacional'
 WHERE id_integracao_api = 9003;
